#pragma once
// The laser level's colouring: for every mask of the level, in order, a stencil paper with that
// mask's openings is laid on the cut piece, the spray can comes in and follows the finger, and the
// paint it puts on the paper reaches the board only through the openings. DONE sends the can away
// and the paper comes off: by itself while more masks follow, by the player's drag for the last.
// What came through stays, and the next mask begins. The shadows and decor wait for the
// evaluation, which paints them on as the piece turns over (ApplyShadowAndDecor).
//
// Each mask comes with the level's colour for it on the can; a tap on a swatch sprays that mask in
// the player's colour instead.
#include <memory>
#include <vector>

#include "carving/spray/stencil_spray_step.h"
#include "engine/render/mesh.h"
#include "engine/sequence/sequence.h"

namespace ws {

class GameObject;
class Random;
class SprayPainterController;
class WoodLaserSprayUIView;

class WoodLaserSprayStep : public StencilSprayStep {
public:
    static constexpr Vector3 kCameraMove{0, 0, -6};
    // The paper fills a phone's width; on a wider screen the view widens instead, so the sheet
    // keeps clear of the buttons above it and the colour rows below (3:4 is as wide as it gets).
    static constexpr float kNarrowAspect = 0.56f;
    static constexpr float kMaxWidening = 1.4f;
    static float SprayFieldOfView(float fieldOfView, float aspect);
    static constexpr float kFirstMaskDelay = 0.5f;
    static constexpr float kPainterInSeconds = 0.4f;
    static constexpr float kPainterOutSeconds = 0.5f;
    // The can stands this far back along its aim from where its paint lands.
    static constexpr float kPainterDistance = 12;
    static constexpr float kPainterFollow = 40;  // share of the way to its target a second
    static constexpr float kSwingAfterStroke = 2;
    static constexpr float kSwingInterval = 5;
    // A splat: jitter in world units either way, size as a share of the paper's half-width.
    static constexpr float kJitter = 0.5f;
    static constexpr float kSplatScale = 0.2f;

    // --- scene values
    WoodLaserSprayUIView* sprayView = nullptr;
    SprayPainterController* painterController = nullptr;
    std::vector<GameObject*> hiddenBackgroundObjects;
    std::shared_ptr<Material> woodPaintMaterial_Color;
    Transform* paperPositionOut = nullptr;
    Transform* painterStartPoint = nullptr;
    Transform* painterHidePoint = nullptr;
    Vector3 sprayPositionOffset{0, 0, 4};
    // The splats' jitter comes from here; the game's seeded source when null.
    Random* random = nullptr;

    // --- state
    Mesh brushMesh;
    bool sprayStepDone = false;
    Vector3 painterDirection{0, -1, 0};
    bool isSpraying = false;
    bool isSprayingReady = false;
    bool isPainterActive = false;
    bool sprayFirstTouchValid = true;
    Vector3 painterTargetPosition{0};
    bool isViewing = false;
    float painterSwingTimer = 0;
    bool isPainterShowFinished = false;
    bool isPainterHideFinished = false;

    void Initialize() override;
    void StartLevel() override;
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // The screen's DONE: this mask is sprayed.
    void SprayStepDone();
    // The screen's RESET: this mask's spraying is undone, the paint before it kept.
    void ResetState();
    void ShowPainter();
    void HidePainter();
    // The paper of the mask being sprayed now is the level's last.
    bool lastMask() const { return maskTextures.empty(); }
    // The mask being sprayed, and the colour the level gives it.
    const std::shared_ptr<Texture>& currentMask() const { return currentMask_; }
    Color maskColor() const { return maskColor_; }

private:
    Sequence SpraySequence();
    Sequence HintSequence();
    void Spray();
    void StopSpraying();
    void Splat(Vector3 onPlane);
    void FollowAndSwing(float dt);

    Tween painterMove_;
    std::shared_ptr<Texture> currentMask_;
    Color maskColor_{1};
    // Eases the camera's view angle to `fieldOfView` over the camera's turn.
    void WidenView(float fieldOfView);
    float levelFieldOfView_ = 0;  // the camera's own, given back when the step ends
    Tween fieldOfViewTween_;
};

}  // namespace ws
