#pragma once
// The carving level's cut: the player only holds a finger down, and the carving machine runs its
// cutter along a prepared path (in from beyond the board, then once round the level's outline),
// grooving the board a capsule at a time. When the groove closes the board splits: the part
// under the level's centre stays, the frame and any other loose parts become pieces that lie in
// place, are cut along with the board, and fly off when the step ends.
#include <memory>
#include <vector>

#include "carving/board/polygon_data.h"
#include "core/level/level_property.h"
#include "core/level/step_base.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/tween.h"
#include "engine/world.h"
#include "geometry/mesh/move_along_path.h"

namespace ws {

class CameraPivot;
class Collider2DTrigger;
class DestructibleTerrain;
class LatheButton;
class LatheMachine;
class ParticleSystem;
class Rigidbody2D;
class TerrainClipper;
class WoodBoardDetachedPiece;
class WoodCarveCutUIView;

class WoodCarveCutStep : public StepBase {
public:
    // Where the board lies on the machine's bed: flat, its face up.
    static constexpr Vector3 kBoardLocalPosition{-15, 3.25f, -15};
    static constexpr Vector3 kBoardLocalEuler{90, 0, 0};
    static constexpr Vector3 kCameraPivotPosition{0, -5.7f, -5.5f};
    static constexpr float kCameraPitch = -15;
    static constexpr float kButtonHiddenZ = -50;
    static constexpr float kButtonShownZ = -22;
    static constexpr float kGlideDelay = 0.35f;
    static constexpr float kGlideDuration = 1;
    static constexpr float kVibrateHoldSeconds = 0.05f;
    // Shavings per board unit the cutter travels.
    static constexpr float kShavingsPerUnit = 16;
    static constexpr float kShavingsTurnRate = 20;
    static constexpr float kShavingsHeight = 3;
    static constexpr float kEndPause = 1.5f;
    static constexpr float kLeaveDuration = 1.5f;
    static constexpr float kLiftDelay = 0.3f;
    static constexpr float kLiftDuration = 1.4f;
    static constexpr Vector3 kLiftDelta{-60, 15, 0};

    // --- scene values
    DestructibleTerrain* wood = nullptr;
    TerrainClipper* clipper = nullptr;
    AnimationCurve pieceLiftHorizontalCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    AnimationCurve pieceLiftVerticalCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float latheMoveSpeed = 5;  // board units a second
    CameraPivot* cameraPivot = nullptr;
    ParticleSystem* peerVfx = nullptr;
    GameObject* contactSfx = nullptr;
    WoodCarveCutUIView* cutView = nullptr;
    LatheMachine* latheMachine = nullptr;
    LatheButton* latheButton = nullptr;
    Vector3 latheHiddenPos{0, 0, 70};
    std::vector<int> vibratePatterns{0, 1, 1, 1, 1};

    // --- set by the handler
    std::shared_ptr<const LevelProperty> levelProperty;

    // --- state
    std::vector<Vector2> shapePoints;  // path space, closed
    std::vector<WoodBoardDetachedPiece*> detachedPieces;
    PolygonData beginPolygonData;
    Vector2 offset{0};
    Transform* woodTransform = nullptr;
    Transform* peerTransform = nullptr;
    bool touchEnabled = false;
    bool isTouching = false;
    float vibrateResetTime = 0;
    bool isVibrating = false;
    Collider2DTrigger* clipperTrigger = nullptr;
    Rigidbody2D* clipperRigidbody2D = nullptr;
    bool firstTouchValid = false;

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void OnUpdate(float dt) override;
    // The closing sequence; it runs once per Begin however often it is asked for.
    void End() override;

    // One cut from `start` to `end` in board space, through the board and every lying piece.
    bool Clip(Vector2 start, Vector2 end);
    void SetClipperPos(Vector2 pos);
    Vector3 ClipToWorldSpace(Vector2 pos, float h) const;
    Vector2 WorldToClipSpace(Vector3 pos) const;
    void SetClipPosFromWorld(Vector3 worldPos) { SetClipperPos(WorldToClipSpace(worldPos)); }
    void StartNewPath();
    void OnFinish() { End(); }
    // After the reset button's advertisement: the board as it was, the cutter at the entry.
    void OnReset();
    void ResetWoodShape();
    void OnSpawnWoodDetachPiece(WoodBoardDetachedPiece& piece);
    void LiftDetachedPiece(WoodBoardDetachedPiece& piece);
    // A new machine from `machineTemplate` takes the place (and the slides' places) of the old.
    void SpawnLathe(const Template& machineTemplate);
    void SetLatheButtonVisible(bool flag, float duration);
    void Vibrate();
    void Cancel();

    MoveAlongPath* currentPath() { return currentPath_.get(); }
    Vector2 clipperPosition() const { return clipperPos_; }
    bool ending() const { return ending_; }
    // A held finger drives the machine from now on.
    bool acceptsTouch() const { return touchEnabled; }
    // The cutter has gone all the way round, or the step is closing.
    bool isPathDone() const { return ending_ || (currentPath_ && currentPath_->isCompleted); }
    const DestructibleTerrain* board() const { return wood; }

private:
    Sequence EndSequence();

    std::unique_ptr<MoveAlongPath> currentPath_;
    std::vector<MoveAlongPath> pathStack, pathStackFull;  // the back is the top
    Vector2 clipperPos_{0};
    Tween glide_, leave_, buttonSlide_;
    bool ending_ = false;
    bool initialized_ = false;
};

}  // namespace ws
