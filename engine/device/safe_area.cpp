/*
 * Keeps one pair of insets for the whole program and cuts them from the screen size passed in.
 */
#include "engine/device/safe_area.h"

#include <algorithm>

namespace ws::SafeArea {

namespace {
float insetTop = 0, insetBottom = 0;
}  // namespace

Rect For(Vector2 screen) {
    // The bottom is served first: insets of 80 and 50 on a screen 100 high leave the top 20.
    float bottom = std::clamp(insetBottom, 0.0f, screen.y);
    float top = std::clamp(insetTop, 0.0f, screen.y - bottom);
    return {0, bottom, screen.x, screen.y - bottom - top};
}

void SetInsets(float top, float bottom) {
    insetTop = top;
    insetBottom = bottom;
}

}  // namespace ws::SafeArea
