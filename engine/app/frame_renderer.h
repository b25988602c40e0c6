#pragma once
// One frame's drawing: every camera, then the UI over the whole back buffer.
#include "engine/math/math.h"
#include "engine/ui/ui_draw_list.h"

namespace ws {

class World;

class FrameRenderer {
public:
    void Draw(World& world, Vector2Int drawableSize);

private:
    UIDrawList ui_;  // rebuilt every frame into the same buffers
};

}  // namespace ws
