/*
 * Shifts or grows a rect once, at Start, by the screen's unsafe share turned into canvas units.
 * The top share is cached for all instances, while the bottom one is measured afresh by each.
 */
#include "screens/avoid_safe_area.h"

#include "engine/device/safe_area.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace ws {

float AvoidSafeArea::GetUnsafeAreaRatio(Vector2 screen) {
    float& ratio = unsafeAreaRatio.ref();
    // Below zero means not worked out yet, so a screen without height leaves the question open.
    // With a height of 2000 and a safe area at y 60, 1840 high, the share is 1 - 1900/2000 = 0.05.
    if (ratio < 0 && screen.y > 0) {
        Rect safe = SafeArea::For(screen);
        ratio = 1 - (safe.height + safe.y) / screen.y;
    }
    return ratio < 0 ? 0 : ratio;
}

void AvoidSafeArea::Start() {
    if (!rectTransformTarget) rectTransformTarget = &RectTransform::Of(gameObject());
    if (!rectTransformCanvas) {
        for (Transform* t = &transform(); t; t = t->parent())
            if (Canvas* c = t->gameObject().GetComponent<Canvas>(); c && c->isRootCanvas())
                rectTransformCanvas = &RectTransform::Of(c->gameObject());
    }
    Canvas* canvas = rectTransformCanvas ? rectTransformCanvas->gameObject().GetComponent<Canvas>() : nullptr;
    const float canvasHeight = canvas ? canvas->canvasSize().y : 0;
    const Vector2 screen = world().input().screenSize;
    if (fromBottom) {
        const float lost = screen.y > 0 ? SafeArea::For(screen).y / screen.y * canvasHeight : 0;
        if (updatePosition) rectTransformTarget->anchoredPosition.y += lost * positionRatio;
        return;
    }
    const float lost = GetUnsafeAreaRatio(screen) * canvasHeight;
    // These are additions to the authored values, so running this twice would count the inset
    // twice.
    if (updateSize) rectTransformTarget->sizeDelta.y += lost * sizeRatio;
    if (updatePosition) rectTransformTarget->anchoredPosition.y -= lost * positionRatio;
}

}  // namespace ws
