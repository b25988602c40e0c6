#pragma once
// The part of the screen that no notch, camera hole or rounded corner covers. A desktop window
// has none of these, so the whole screen is safe unless insets are set (tests, or a developer
// trying a notched phone's layout).
#include "engine/math/math.h"

namespace ws::SafeArea {

// The safe rect of a screen of `screen` pixels, from the lower left.
Rect For(Vector2 screen);
// Pixels lost at the top and the bottom of the screen; 0, 0 is a screen without notches.
void SetInsets(float top, float bottom);

}  // namespace ws::SafeArea
