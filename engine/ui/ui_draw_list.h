#pragma once
// What the UI layer hands the renderer each frame: one vertex and index buffer in canvas pixels
// (origin lower-left of the drawable) and the commands that draw runs of it with one texture.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace ws {

class Texture;

struct UIVertex {
    Vector2 position;  // drawable pixels, origin lower-left
    Vector2 uv;
    Color color;  // multiplies the texture (premultiplied by nothing: straight alpha)
};

struct UIDrawCommand {
    std::shared_ptr<Texture> texture;  // null draws the vertex colour alone
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool clip = false;  // scissor to clipRect (scroll views)
    Rect clipRect;      // drawable pixels, origin lower-left
};

struct UIDrawList {
    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UIDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace ws
