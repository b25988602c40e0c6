#pragma once
// Appends graphics to a UIDrawList: local points go through the graphic's matrix into drawable
// pixels, colours take the canvas groups' alpha, and a new command starts only when the texture
// or the clip changes, so a screen of plain panels is one draw.
#include <memory>

#include "engine/math/math.h"
#include "engine/ui/ui_draw_list.h"

namespace ws {

struct UIClip {
    bool enabled = false;
    Rect rect;  // drawable pixels

    bool operator==(const UIClip& o) const {
        return enabled == o.enabled &&
               (!enabled || (rect.x == o.rect.x && rect.y == o.rect.y && rect.width == o.rect.width &&
                             rect.height == o.rect.height));
    }
    // Narrows this clip to `r` as well.
    UIClip Intersect(const Rect& r) const;
};

class UIMeshWriter {
public:
    explicit UIMeshWriter(UIDrawList& list) : list_(list) {}

    // Starts one graphic.
    void Begin(const Matrix4x4& localToPixels, std::shared_ptr<Texture> texture, float alpha,
               const UIClip& clip);

    uint32_t AddVertex(Vector2 local, Vector2 uv, Color color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Corners bottom-left, top-left, top-right, bottom-right, wound clockwise on screen.
    void AddQuad(const Rect& local, const Rect& uv, Color color);

private:
    UIDrawList& list_;
    Matrix4x4 matrix_{1};
    std::shared_ptr<Texture> texture_;
    float alpha_ = 1;
    UIClip clip_;
    bool needCommand_ = true;
};

}  // namespace ws
