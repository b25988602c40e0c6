#pragma once
// The first step of a lathe level: the log spins, the player drags the chisel against it and every
// contact cuts the profile. The target's outline is drawn over the log and its protected border
// (the outline moved a little to its outer side) brakes the chisel before it cuts too deep. A cut
// that leaves no wood puts a fresh blank on the lathe without leaving the step.
#include <memory>
#include <vector>

#include "core/level/pattern_collection.h"
#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "woodturning/level/chisel_template.h"
#include "woodturning/level/target_outline.h"

namespace ws {

class AudioSource;
class Camera;
class Chisel;
class EdgeCollider2D;
class GameObject;
class Material;
class ParticleSystem;
class Transform;
class TurningMeshProjectionBuilder;
class WoodShapeController;

class WoodturningCutStep : public StepBase {
public:
    static constexpr const char* kPatternBoundTag = "PatternBound";
    // How far the protected border lies outside the target outline.
    static constexpr float kPatternBorderRadius = 0.03f;

    bool showTopProjection = false;
    float rotateSpeed = 4000;  // degrees per second
    Camera* mainCamera = nullptr;
    WoodShapeController* woodShapeController = nullptr;
    ParticleSystem* particlePeel = nullptr;
    AudioSource* turningAudioSource = nullptr;
    TurningMeshProjectionBuilder* projectionBuilder = nullptr;
    std::shared_ptr<Material> materialPatternTop;
    std::shared_ptr<const PatternConstructor> patternConstructorPrefab;
    EdgeCollider2D* patternCollider = nullptr;
    Vector3 chiselStartPosition{0, -6.65f, 0};
    GameObject* gameObjectUI = nullptr;
    // How the shown outline is drawn.
    TargetOutlineLook outlineLook;

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    // Pieces still flying off the log go with the level.
    void ClearLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // A chisel of another id replaces the one in use; the same id keeps it.
    void SpawnChisel(const ChiselTemplate& chiselTemplate);
    // Back to the blank log, the chisel to its parking place.
    void ResetState();
    // The protected border of a target outline: n points in, n out, the inner ones moved
    // `radius` to the left of the outline's direction (up, for the outline's first and last inner
    // points).
    static std::vector<Vector2> GetPatternColliderPoints(const std::vector<Vector2>& sourcePoints,
                                                         float radius);
    // Debug: the target's shape straight into the profile edge.
    void Hack();

    Chisel* currentChisel() const { return currentChisel_; }
    TargetOutline* patternConstructorMid() const { return patternConstructor_Mid; }
    TargetOutline* patternConstructorTop() const { return patternConstructor_Top; }
    Quaternion woodLocalRotation() const { return woodLocalRotation_; }

private:
    void DestroyTargets();

    Chisel* currentChisel_ = nullptr;
    TargetOutline* patternConstructor_Mid = nullptr;
    TargetOutline* patternConstructor_Top = nullptr;
    Transform* woodTransform = nullptr;
    Vector3 right{1, 0, 0};
    Quaternion woodLocalRotation_{1, 0, 0, 0};
    bool projectionShifted_ = false;
};

}  // namespace ws
