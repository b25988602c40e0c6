#pragma once
// The carving level's colouring: a sheet of stencil paper slides over the carved board and is
// smoothed down, the board's paint texture takes the level's colour layers one a frame, then its
// shadows and decorations, and the player peels the paper off by dragging its corner; once the
// corner is far enough the paper peels away by itself and the coloured board shows. The player
// chooses nothing here: the colours come with the level.
#include <deque>
#include <memory>

#include "core/level/level_property.h"
#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "engine/physics/plane.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/tween.h"

namespace ws {

class AudioSource;
class Camera;
class CameraPivot;
class Material;
class RectTransform;
class RenderTexture;
class StencilPaperController;
class Texture;
class Transform;
class WoodCarvePaintUIView;

class WoodCarveSprayStep : public StepBase {
public:
    static constexpr const char* kPaintOn = "PAINT_ON";
    static constexpr float kCameraPitch = 17;
    static constexpr float kCameraTurnSeconds = 1;
    static constexpr float kPaperDelay = 1.5f;
    static constexpr float kPaperHeight = 3.26f;
    static constexpr float kPaperSlideSeconds = 0.5f;
    static constexpr float kStrokeDelay = 0.4f;
    static constexpr float kStrokeSeconds = 1;
    static constexpr float kStickSoundDelay = 0.65f;
    static constexpr float kHintDelay = 1;
    // The corner this far from the sheet's middle starts the peel by itself, which ends this far.
    static constexpr float kCurlInAutoStart = 20;
    static constexpr float kCurlInAutoEnd = 130;
    static constexpr float kCurlInAutoSpeed = 80;
    static constexpr Vector3 kDiagonal{0.70710677f, 0, 0.70710677f};

    // --- scene values
    Vector2 paperSize{30, 30};
    WoodCarvePaintUIView* sprayView = nullptr;
    Camera* camera = nullptr;
    RectTransform* canvas = nullptr;
    std::shared_ptr<Material> woodPaintMaterial_Full, woodPaintMaterial_Shadow, woodPaintMaterial_Decor;
    int textureSize = 256;
    StencilPaperController* paperController = nullptr;
    AudioSource* sfxPaperStick = nullptr;
    AudioSource* sfxPaperPeel = nullptr;
    Transform* paperPositionIn = nullptr;
    std::shared_ptr<Material> woodSurfaceMaterial;
    // Board units to paint texture coordinates: the paint spans the whole board.
    Vector2 paintTextureScale{1.0f / 30, 1.0f / 30};
    CameraPivot* cameraPivot = nullptr;
    float height = 3.25f;

    // --- set by the handler
    std::shared_ptr<const LevelProperty> levelProperty;

    // --- state
    std::shared_ptr<RenderTexture> paperRenderTexture, woodRenderTexture, woodRenderTextureCopy;
    std::deque<std::shared_ptr<Texture>> maskTextures, shadowTextures, decorTextures;
    std::deque<Color> maskColors;
    Plane raycastPlane;
    bool isCurlIn = false;
    bool isCurlInAuto = false;
    bool isCurling = false;
    Vector3 curlInAutoDirection{0};
    float curlInAutoSpeed = 0;
    bool curlInFirstTouchValid = true;
    Vector3 curlInPreviousTouchPosition{0};
    bool isPaperShowFinished = false;

    void Initialize() override;
    void Release() override;
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    void ShowPaper();
    void ApplyShadowAndDecor();
    static void ClearTexture(const std::shared_ptr<RenderTexture>& rt, Color color);

    // One pull of the paper's corner by the player (world units on the peeling plane).
    void Pull(Vector3 move);
    // The peel has begun by the player's hand: the paper no longer waits for a drag.
    bool peelingByItself() const { return isCurlInAuto; }
    // Where the corner to drag lies, in the world.
    Vector3 CurlWorldPosition() const;

private:
    Sequence MainSequence();
    Sequence HintSequence();
    void PeelByTouch();
    Color NextMaskColor();

    Tween paperSlide_, strokeSlide_, stickDelay_;
    bool initialized_ = false;
};

}  // namespace ws
