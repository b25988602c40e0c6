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
#include <deque>
#include <memory>
#include <vector>

#include "core/level/level_property.h"
#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "engine/physics/plane.h"
#include "engine/render/mesh.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/tween.h"

namespace ws {

class AudioSource;
class Camera;
class CameraPivot;
class GameObject;
class Material;
class Random;
class RectTransform;
class RenderTexture;
class SprayPainterController;
class StencilPaperController;
class Texture;
class Transform;
class WoodLaserSprayUIView;

class WoodLaserSprayStep : public StepBase {
public:
    static constexpr const char* kPaintOn = "PAINT_ON";
    static constexpr float kCameraPitch = 17;
    static constexpr float kCameraTurnSeconds = 1;
    static constexpr Vector3 kCameraMove{0, 0, -6};
    // The paper fills a phone's width; on a wider screen the view widens instead, so the sheet
    // keeps clear of the buttons above it and the colour rows below (3:4 is as wide as it gets).
    static constexpr float kNarrowAspect = 0.56f;
    static constexpr float kMaxWidening = 1.4f;
    static float SprayFieldOfView(float fieldOfView, float aspect);
    static constexpr float kFirstMaskDelay = 0.5f;
    static constexpr float kPaperHeight = 3.26f;
    static constexpr float kPaperSlideSeconds = 0.5f;
    static constexpr float kStrokeDelay = 0.4f;
    static constexpr float kStrokeSeconds = 1;
    static constexpr float kStickSoundDelay = 0.65f;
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
    static constexpr float kHintDelay = 1;
    static constexpr float kCurlInAutoStart = 20;
    static constexpr float kCurlInAutoEnd = 130;
    static constexpr float kCurlInAutoSpeed = 80;
    static constexpr Vector3 kDiagonal{0.70710677f, 0, 0.70710677f};

    // --- scene values
    Vector2 paperSize{30, 30};
    WoodLaserSprayUIView* sprayView = nullptr;
    SprayPainterController* painterController = nullptr;
    std::vector<GameObject*> hiddenBackgroundObjects;
    Camera* camera = nullptr;
    RectTransform* canvas = nullptr;
    std::shared_ptr<Material> woodPaintMaterial_Color, woodPaintMaterial_Shadow, woodPaintMaterial_Decor;
    int textureSize = 256;
    StencilPaperController* paperController = nullptr;
    AudioSource* sfxPaperStick = nullptr;
    AudioSource* sfxPaperPeel = nullptr;
    Transform* paperPositionIn = nullptr;
    Transform* paperPositionOut = nullptr;
    Transform* painterStartPoint = nullptr;
    Transform* painterHidePoint = nullptr;
    std::shared_ptr<Material> woodSurfaceMaterial;
    // Board units to paint texture coordinates: the paint spans the whole board.
    Vector2 paintTextureScale{1.0f / 30, 1.0f / 30};
    CameraPivot* cameraPivot = nullptr;
    float height = 3.25f;
    Vector3 sprayPositionOffset{0, 0, 4};
    // The splats' jitter comes from here; the game's seeded source when null.
    Random* random = nullptr;

    // --- set by the handler
    std::shared_ptr<const LevelProperty> levelProperty;

    // --- state
    std::shared_ptr<RenderTexture> paperRenderTexture, woodRenderTexture, woodRenderTextureCopy;
    Mesh brushMesh;
    std::deque<std::shared_ptr<Texture>> maskTextures, shadowTextures, decorTextures;
    std::deque<Color> maskColors;
    bool sprayStepDone = false;
    Plane raycastPlane;
    Vector3 painterDirection{0, -1, 0};
    bool isCurlIn = false;
    bool isCurlInAuto = false;
    bool isCurling = false;
    Vector3 curlInAutoDirection{0};
    float curlInAutoSpeed = 0;
    bool curlInFirstTouchValid = true;
    Vector3 curlInPreviousTouchPosition{0};
    bool isSpraying = false;
    bool isSprayingReady = false;
    bool isPainterActive = false;
    bool sprayFirstTouchValid = true;
    Vector3 painterTargetPosition{0};
    bool isViewing = false;
    float painterSwingTimer = 0;
    bool isPaperShowFinished = false;
    bool isPainterShowFinished = false;
    bool isPainterHideFinished = false;

    void Initialize() override;
    void Release() override;
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // The screen's DONE: this mask is sprayed.
    void SprayStepDone();
    // The screen's RESET: this mask's spraying is undone, the paint before it kept.
    void ResetState();
    static void ClearTexture(const std::shared_ptr<RenderTexture>& rt, Color color);
    void ShowPaper();
    void ShowPainter();
    void HidePainter();
    // The level's shadows and decor onto the paint; a second call finds nothing left to paint.
    void ApplyShadowAndDecor();

    // Where the corner to drag lies, in the world.
    Vector3 CurlWorldPosition() const;
    bool peelingByItself() const { return isCurlInAuto; }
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
    void Peel(float dt);
    void PeelByTouch();
    void Pull(Vector3 move);
    Color NextMaskColor();

    Tween paperSlide_, strokeSlide_, stickDelay_, painterMove_;
    std::shared_ptr<Texture> currentMask_;
    Color maskColor_{1};
    bool initialized_ = false;
    // Eases the camera's view angle to `fieldOfView` over the camera's turn.
    void WidenView(float fieldOfView);
    float levelFieldOfView_ = 0;  // the camera's own, given back when the step ends
    Tween fieldOfViewTween_;
};

}  // namespace ws
