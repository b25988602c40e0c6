#pragma once
// What every stencil spray step has: a sheet of stencil paper that slides in over the board and is
// smoothed down, the board's paint textures under it with the level's colour, shadow and decor
// layers for them, and the peel, the player dragging the paper's corner until it comes away by
// itself. The carving and the laser levels build their colouring on it.
#include <deque>
#include <memory>
#include <string_view>

#include "core/level/level_property.h"
#include "core/level/step_base.h"
#include "engine/math/math.h"
#include "engine/physics/plane.h"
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
class TutorialCurl;

class StencilSprayStep : public StepBase {
public:
    static constexpr const char* kPaintOn = "PAINT_ON";
    static constexpr float kCameraPitch = 17;
    static constexpr float kCameraTurnSeconds = 1;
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
    Camera* camera = nullptr;
    RectTransform* canvas = nullptr;
    std::shared_ptr<Material> woodPaintMaterial_Shadow, woodPaintMaterial_Decor;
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

    void Release() override;
    void ClearLevel() override {}

    void ShowPaper();
    // The level's shadows and decor onto the paint; a second call finds nothing left to paint.
    void ApplyShadowAndDecor();
    static void ClearTexture(const std::shared_ptr<RenderTexture>& rt, Color color);

    // One pull of the paper's corner by the player (world units on the peeling plane).
    void Pull(Vector3 move);
    // The peel has begun by the player's hand, or by the step: the paper no longer waits for a drag.
    bool peelingByItself() const { return isCurlInAuto; }
    // Where the corner to drag lies, in the world.
    Vector3 CurlWorldPosition() const;

protected:
    // The paint textures made, the paper built and hidden, the board given the paint to show.
    void SetUpPaper();
    // Fresh for a new level: no peel, a clear board, the level's layers waiting in order.
    void ResetForLevel();
    void SetPaperSoundsActive(bool on);
    // The camera turns to look down at the paper.
    void TurnCameraToPaper();
    // The paper laid, its peel begins: by itself, or waiting for the player's drag.
    void StartPeel(bool byItself);
    // This frame of the peel under way.
    void Peel(float dt);
    // The hint shown over the paper's corner, where the player's drag should begin.
    void ShowHintAtCorner(TutorialCurl& hint) const;
    // The level's colour for the next mask; short of one, a warning ("The `levelKind` level NAME
    // has a mask without a colour: `whiteMeans`") and white.
    Color NextMaskColor(std::string_view levelKind, std::string_view whiteMeans);

    Tween paperSlide_, strokeSlide_, stickDelay_;
    bool initialized_ = false;

private:
    void PeelByTouch();
};

}  // namespace ws
