#pragma once
// The laser level's first step: the board slides in, the level's outline draws itself on it as a
// glowing guide line, the laser head arrives, and from then on the head follows the player's finger
// (relative drag, anywhere on the screen) and burns a capsule through the board every frame it
// moves. Close to the guide line it snaps onto it while there is wood under the way there. What a
// cut splits off lifts away; once the laser has cut far enough the finish button shows.
//
// Spaces: the board lies flat at a fixed place in the world; the laser moves on the ground plane
// y = 0 below it. Clip space is the board's own plane (x, y), where its polygons live; every 2D
// physics object of the level (the board's colliders, the guide collider, the cutting point's
// trigger) sits in clip space.
#include <memory>
#include <vector>

#include "carving/board/polygon_data.h"
#include "core/level/level_property.h"
#include "core/level/step_base.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/plane.h"
#include "engine/world.h"

namespace ws {

class AudioSource;
class Camera;
class CameraPivot;
class Collider2DTrigger;
class DestructibleTerrain;
class EdgeCollider2D;
class LaserController;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Rigidbody2D;
class TerrainClipper;
class Transform;
class WoodBoardDetachedPiece;
class WoodLaserCutView;
struct LaserTemplate;

class WoodLaserCutStep : public StepBase {
public:
    static constexpr float kFinishTravel = 10;
    static constexpr float kSnapDistance = 0.2f;
    static constexpr float kSnapRayExtra = 0.35f;
    static constexpr float kGuideBias = 0.15f;
    static constexpr float kGuideWidth = 0.35f;
    static constexpr float kGuideDrawSpeed = 20;  // length units a second
    static constexpr float kShapeTolerance = 0.035f;
    static constexpr float kShapeSize = 27.5f;  // board units the outline's larger side spans
    static constexpr float kBeamThroughHole = 3.054001f;
    static constexpr float kPieceYoungSeconds = 0.3f;
    static constexpr float kPieceFlightSeconds = 1.4f;
    static constexpr float kLaserTilt = 20;  // degrees the head leans from straight above the cut
    static constexpr float kBoardSurface = 3.25f;

    // --- scene
    Camera* gameCamera = nullptr;
    DestructibleTerrain* wood = nullptr;
    TerrainClipper* clipper = nullptr;
    MeshRenderer* lineMeshRenderer = nullptr;
    AnimationCurve pieceLiftHorizontalCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve pieceLiftVerticalCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    CameraPivot* cameraPivot = nullptr;
    ParticleSystem* peerVfx = nullptr;
    AudioSource* contactSfx = nullptr;
    WoodLaserCutView* cutView = nullptr;
    // Where the physics objects of the step go: a transform whose world space is clip space.
    Transform* clipSpace = nullptr;

    // --- set by the handler
    std::shared_ptr<const LevelProperty> levelProperty;

    // --- state
    std::shared_ptr<Mesh> lineMesh;
    float lineMeshTotalLength = 0;
    std::vector<Vector2> shapePoints;
    std::vector<WoodBoardDetachedPiece*> detachedPieces;
    EdgeCollider2D* edgeCollider2D = nullptr;
    Vector2 previousTouchPosition{0}, currentTouchPosition{0};
    Plane raycastPlane;
    LaserController* laser = nullptr;
    bool isTouchClipper = false;
    PolygonData beginPolygonData;
    LayerMask woodLayerMask = 0;
    float laserLength = 0;
    Vector2 offset{0};
    float snapModeMoveDistance = 0;
    Vector3 laserStartPosition{0, 0, -17};
    Vector3 laserHiddenPosition{45, 0, -17};
    Transform* laserTransform = nullptr;
    Transform* woodTransform = nullptr;
    std::shared_ptr<Material> lineMaterial;
    bool touchEnabled = false;
    Collider2DTrigger* clipperTrigger = nullptr;
    Rigidbody2D* clipperRigidbody2D = nullptr;
    float vibrateResetTime = 0;

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // A head of another skin replaces the one in use, keeping its pose and beam; the same skin
    // keeps it.
    void SpawnLaser(const LaserTemplate& laserPrefab);
    void ShowLaser();

    Vector2 WorldToClipSpace(Vector3 pos) const;
    Vector3 ClipToWorldSpace(Vector2 pos) const;
    void SetClipPosFromWorld(Vector3 worldPos);
    void SetClipperPos(Vector2 pos);
    void UpdateLaserLength();
    void SetLaserTargetPosition(Vector3 pos);
    // The point of the guide collider nearest to `pos` (clip space).
    Vector2 ClosestPositionToShape(Vector2 pos) const;
    // Burns from `start` to `end` (clip space) through the board and the young pieces; true when
    // the board itself lost material. A cut of no length burns a round spot, never a capsule.
    bool Clip(Vector2 start, Vector2 end);
    static std::vector<Vector2> CalculateExternalLine(const std::vector<Vector2>& points, float bias,
                                                      int pointsLoop);
    void ResetWoodShape();

    void OnFinish();
    void OnReset();
    void OnSpawnWoodDetachPiece(WoodBoardDetachedPiece& pieceInstance);
    void Vibrate();

    // The guide line's points in clip space, closed (first point repeated): what snapping uses.
    const std::vector<Vector2>& guidePoints() const { return guidePoints_; }
    float lineUpperBound() const;
    Transform* clipperTransform() const;
    // The finger steers the laser from now on.
    bool acceptsTouch() const { return touchEnabled; }
    Camera* viewCamera() const { return gameCamera; }
    const DestructibleTerrain* board() const { return wood; }

private:
    void Steer(float dt, bool& cutting);
    void UpdateContactEffects();
    void LiftDetachedPiece(WoodBoardDetachedPiece& piece);
    float ShapeScale() const;

    std::vector<Vector2> guidePoints_;
    bool initialized_ = false;
};

}  // namespace ws
