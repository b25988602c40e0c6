#pragma once
// Draws the UI's list over the active target: pixel coordinates with the origin lower-left,
// alpha blended, no depth, each command scissored to its clip rect when it asks.
#include "engine/math/math.h"
#include "engine/ui/ui_draw_list.h"

namespace ws {

// Needs a current GL context; the viewport is set to `targetSize` and restored afterwards.
void DrawUIList(const UIDrawList& list, Vector2Int targetSize);

}  // namespace ws
