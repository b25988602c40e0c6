#pragma once
// The first step of a carving level: the board is covered by a rough layer (a thin board of its
// own) and the player sands it off with a rotary sander that follows the finger a little above
// it. Wherever the sander is down on the layer and moving it takes out a circle; dust flies and
// the sander hums until a quarter second after the last stroke that took anything. A grid of
// check points says when the whole board is sanded: then DONE shows, and the sander leaves.
//
// The sander moves in the step's own space, where the layer lies level at `planeHeight`; its x and
// z plus `clipOffset` are the layer's board point.
#include "carving/board/polygon_data.h"
#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "engine/physics/plane.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tween.h"
#include "engine/world.h"

namespace ws {

class AudioSource;
class Camera;
class ClipPointCollection;
class DestructibleTerrain;
class ParticleSystem;
class SanderTool;
class TerrainClipper;
class WoodCarveCleanUIView;

class WoodCarveCleanStep : public StepBase {
public:
    static constexpr Vector3 kSanderStartPosition{8, 3.5f, -21};
    static constexpr float kSideX = 100;  // where the sander comes from and goes to
    static constexpr float kSlideSeconds = 1;
    static constexpr float kFollowRate = 15;  // of the way to the finger, per second
    static constexpr float kHomeRate = 6;
    static constexpr float kCutClearance = 1;  // higher above the plane than this cuts nothing
    static constexpr float kMinStroke = 0.05f;
    static constexpr float kEffectSeconds = 0.25f;
    static constexpr int kVibrateUnits = 20;
    static constexpr float kVibrateInterval = 0.05f;
    static constexpr float kHintDelay = 1;

    // --- scene values
    WoodCarveCleanUIView* cleanView = nullptr;
    DestructibleTerrain* surface = nullptr;
    // The one check grid: respawned by a reset, clipped by the sander and watched for DONE (with a
    // grid to watch and another to clip, DONE would show at once or never).
    ClipPointCollection* pointCollection = nullptr;
    ParticleSystem* dirtVfx = nullptr;
    AudioSource* sandSfx = nullptr;
    TerrainClipper* terrainClipper = nullptr;
    float planeHeight = 3.37f;
    Vector2 clipOffset{15, 15};
    Camera* gameCamera = nullptr;  // null: the main camera

    // --- state
    PolygonData beginPolygonData;
    SanderTool* sanderTool = nullptr;
    Transform* sanderTransform = nullptr;
    Vector3 sanderStartPosition = kSanderStartPosition;
    Vector3 sanderHidePosition{kSideX, kSanderStartPosition.y, kSanderStartPosition.z};
    Vector3 sanderTargetPosition{0};
    Plane plane;
    Vector2 touchOffset{0};
    bool isSanding = false;
    bool isFirstTouchValid = true;
    bool isDirtVfxPlaying = false;
    float dirtVfxPlayTime = 0;
    bool isSandSfxPlaying = false;
    float sandSfxPlayTime = 0;
    Transform* cutPfxTransform = nullptr;
    Transform* cutSfxTransform = nullptr;

    void Initialize() override;
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void OnUpdate(float dt) override;
    // After DONE's advertisement: the layer goes, the sander slides out, then the step is over.
    void End() override;

    // After RESET's advertisement: the layer whole again, the grid unsanded, DONE hidden.
    void ResetState();
    // A new sander from `sanderTemplate` takes the old one's place and slides in.
    void SpawnSander(const Template& sanderTemplate);
    void ShowSander();

    void UpdateTouch(float dt);
    Vector3 RaycastPlane(Vector2 touchPosition) const;
    Vector2 ToClippingCoordinate(Vector3 p) const { return {p.x + clipOffset.x, p.z + clipOffset.y}; }

    bool ending() const { return ending_; }
    // The sander is sliding in or out, and takes no finger yet.
    bool sliding() const { return slide_.IsActive(); }
    // Clean steps begun since the game started; the first shows the swipe hint.
    static int sessionPlayTimeCount();

private:
    Sequence VibrateLoop();
    Sequence SwipeHint();
    void UpdateEffects(float dt);
    void ResumeSound();
    Vector3 SidePosition() const;

    SequenceHandle vibrateCoroutine_, tutorialCoroutine_;
    Tween slide_;
    bool ending_ = false;
    bool sandSfxStarted_ = false;
    bool initialized_ = false;
};

}  // namespace ws
