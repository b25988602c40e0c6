#pragma once
// The root of a UI tree. It scales the reference layout (1080 x 1920 by default) to the drawable:
// the scale blends between matching the width and matching the height in log space, so a taller
// or wider phone keeps the layout's proportions. Canvases draw in ascending sortingOrder; a
// canvas below another canvas is drawn as part of that canvas's tree.
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Camera;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// MatchWidthOrHeight blends by `matchWidthOrHeight`; Expand scales the reference layout to fit
// inside the screen whatever its shape, so nothing laid out within it is ever cut off.
enum class CanvasScaleMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    // For ScreenSpaceCamera: the camera whose frame this UI belongs to and its distance from it.
    // Layout, events and the draw list stay in drawable pixels either way; a null camera acts as
    // an overlay.
    Camera* worldCamera = nullptr;
    float planeDistance = 100;

    Vector2 referenceResolution{1080, 1920};
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;

    // Drawable pixels per reference unit at the current screen size.
    float scaleFactor() const;
    // The canvas rect size in reference units: the drawable size over the scale factor.
    Vector2 canvasSize() const;
    Vector2 screenSize() const;

    // No canvas above it: it scales and sorts its tree.
    bool isRootCanvas() const;
    // Puts the root at the drawable's centre with the scale factor; nested canvases are left to
    // their RectTransform.
    void ApplyScaler();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Pixels per reference unit for a screen, as the scaler computes it.
float CanvasScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);
// The largest scale at which the whole reference layout fits on the screen.
float CanvasExpandScaleFactor(Vector2 screenSize, Vector2 referenceResolution);

}  // namespace ws
