/*
 * Keeps the insets raw in the live context, so a fresh context starts with none, and fits them to
 * the screen on each query.
 */
#include "engine/device/safe_area.h"

#include <algorithm>

#include "engine/context.h"

namespace ws::SafeArea {

namespace {
struct Insets {
    float top = 0, bottom = 0;
};
Insets& Current() {
    return Context::Current().Get<Insets>();
}
}  // namespace

// Bottom is clamped first and top gets the rest: on a height of 100, bottom 80 and top 60 give top
// 20, height 0.
Rect For(Vector2 screen) {
    const Insets& insets = Current();
    float bottom = std::clamp(insets.bottom, 0.0f, screen.y);
    float top = std::clamp(insets.top, 0.0f, screen.y - bottom);
    return {0, bottom, screen.x, screen.y - bottom - top};
}

void SetInsets(float top, float bottom) {
    Current() = {top, bottom};
}

}  // namespace ws::SafeArea
