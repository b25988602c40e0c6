/*
 * Fits a UI tree's reference layout to the screen. Two free functions turn a screen size into
 * pixels per reference unit; scaleFactor picks one by scaleMode, canvasSize divides the screen by
 * it, and ApplyScaler writes it to the root transform. A canvas is registered with UISystem while
 * enabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace ws {

float CanvasScaleFactor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height, matched at 0.5, give scale 1, where a plain average would give 1.25.
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(LerpUnclamped(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
}

float CanvasExpandScaleFactor(Vector2 screenSize, Vector2 referenceResolution) {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1.0f;
    // The tighter axis decides: 1080 x 2400 against 1080 x 1920 gives min(1, 1.25) = 1.
    return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
}

Vector2 Canvas::screenSize() const {
    return world().input().screenSize;
}

float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::Expand)
        return CanvasExpandScaleFactor(screenSize(), referenceResolution);
    return CanvasScaleFactor(screenSize(), referenceResolution, matchWidthOrHeight);
}

Vector2 Canvas::canvasSize() const {
    return screenSize() / scaleFactor();
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::ApplyScaler() {
    if (!isRootCanvas()) return;
    float s = scaleFactor();
    Vector3 center(screenSize() * 0.5f, 0);
    Transform& t = transform();
    Transform* parent = t.parent();
    Vector3 parentScale = parent ? parent->lossyScale() : Vector3(1);
    // Dividing out the parent's scale makes the overall scale come to `s`: 3 under a parent scaled
    // by 2 needs a local 1.5. An axis the parent scales to zero is left undivided.
    Vector3 scale(s);
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] != 0) scale[i] /= parentScale[i];
    // Compare first: moving the root re-dirties every transform below it.
    if (t.localScale() != scale) t.SetLocalScale(scale);
    if (glm::length(t.position() - center) > 1e-4f) t.SetPosition(center);
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
    world().Get<UISystem>().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    // Unlike OnEnable, this tolerates a world that has no UISystem.
    if (UISystem* ui = world().TryGet<UISystem>()) ui->UnregisterCanvas(*this);
}

}  // namespace ws
