#pragma once
// The last step of a carving or laser level: the finished board is judged, lifted off the table on
// a stand, turned over once in front of a backdrop that fades in (its back is wood too) and left
// swinging while confetti falls and the completion screen counts the result up. A drawing of the
// piece goes into the data folder's exports on the way. The two modes differ in how they judge
// and in what they do as the board turns; the rest is here.
#include <memory>
#include <string>

#include "core/level/level_property.h"
#include "core/level/step_base.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tween.h"

namespace ws {

class Camera;
class CameraPivot;
class DataFolder;
class DestructibleTerrain;
class GameObject;
class LevelCompletedUIView;
class LevelHandler;
class Material;
class Mesh;
class MeshFilter;
class ParticleSystem;
class SetRendererOrder;
class Transform;
struct CompletionRequest;

class PieceShowStep : public StepBase {
public:
    static constexpr Vector3 kStandPosition{0, 1.625f, 0};
    static constexpr float kLift = 18;
    static constexpr float kLiftBack = 10;  // away from the camera as it rises
    static constexpr float kTurnSeconds = 2;
    static constexpr float kSwingAngle = -8;
    static constexpr float kSwingSeconds = 4;
    static constexpr float kCameraSeconds = 1;
    static constexpr float kCameraPitch = 17;
    static constexpr float kLead = 0.25f;  // before the lift, and from the lift to the confetti
    static constexpr float kScreenLead = 1.5f;
    static constexpr float kConfettiSeconds = 4;
    static constexpr float kBackdropFadeSeconds = 1;
    // At least this far behind the top of the stand's lift: more than half the largest piece,
    // which stands on edge as it turns.
    static constexpr float kBackdropBehindPiece = 16;
    static constexpr float kOneStar = 20, kTwoStars = 40, kThreeStars = 60;
    // The stars hang this far in front of the stand, towards the camera.
    static constexpr Vector3 kGlowStarOffset{0, 0, 20};

    // --- scene values
    DestructibleTerrain* wood = nullptr;
    MeshFilter* invertedFaceMeshFilter = nullptr;
    Transform* target = nullptr;  // the stand
    CameraPivot* cameraPivot = nullptr;
    GameObject* background = nullptr;
    std::shared_ptr<Material> backgroundMaterial;  // its colour's alpha fades it in
    Camera* camera = nullptr;                      // the main camera when null
    GameObject* confettiVfx = nullptr;
    AnimationCurve liftCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve flipCurve = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve swingCurve = AnimationCurve::Linear(0, 0, 1, 1);
    LevelCompletedUIView* levelCompleteView = nullptr;
    // The rig's pitch for the show; the carving rig's mount leans already, so it turns less.
    float cameraPitch = kCameraPitch;
    float backgroundDistanceToCamera = 92;  // without a stand; with one, kBackdropBehindPiece behind it
    SetRendererOrder* setRendererOrder = nullptr;
    // Where the drawing of the piece goes; the game's folder when null.
    const DataFolder* exportFolder = nullptr;

    // --- set by the handler
    std::shared_ptr<const LevelProperty> level;
    float rewardMultiplier = 3;  // maxReward / 100
    int playerLevel = 1;         // for the drawing's name

    // --- state
    std::shared_ptr<Mesh> invertedFaceMesh;
    Transform* woodTransform = nullptr;
    Transform* woodCurrentParent = nullptr;
    float accuracy = 0;
    std::string exportedTo;  // the drawing's path in the data folder; empty when none was written

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float) override {}

    // The completion screen's retry and continue both leave the level through the handler.
    void ConnectCompletionScreen(LevelHandler& handler);
    void GenerateInvertedMesh();
    // What the screen is handed.
    CompletionRequest MakeCompletionRequest() const;
    // Writes the drawing of the board as it is now; its path, or empty.
    std::string ExportDrawing();

    bool showRunning() const { return show_.IsRunning(); }
    // Degrees the board has turned over so far, 0 to 360.
    float turned() const { return turned_; }

protected:
    virtual const char* mode() const = 0;
    virtual float CalculateAccuracy() = 0;
    // Each frame of the turn, with the degrees turned so far; and once when the turn is over.
    virtual void OnTurn(float /*degrees*/) {}
    virtual void OnTurnEnded() {}

private:
    Sequence Show();
    void Turn(float degrees);
    void FitBackdrop();
    void DestroyInvertedMesh();

    SequenceHandle show_;
    Tween turn_;
    Quaternion standRotation_{1, 0, 0, 0};
    Vector2 frameSize_{0};  // the view's size where the backdrop stands
    Vector3 liftTop_{0};    // where the stand rises to, in the world
    float turned_ = 0;
};

}  // namespace ws
