#pragma once
// A rectangle of a texture drawn as a picture: by sprite renderers in the world and by UI images.
#include <algorithm>
#include <memory>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace ws {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};    // part of the texture, in texture coordinates
    Vector2 size{100, 100};     // in pixels of the source picture
    Vector2 pivot{0.5f, 0.5f};  // normalised, (0, 0) lower-left
    float pixelsPerUnit = 100;  // world units = pixels / pixelsPerUnit

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> t, float pixelsPerUnit = 100) {
        auto s = std::make_shared<Sprite>();
        // Sprites are drawn near their own size, and are sliced and cut from atlases: through
        // the smaller mip-map levels a slice's border would bleed in its neighbour.
        if (t) t->filterMode = std::min(t->filterMode, FilterMode::Bilinear);
        s->size = t ? Vector2(t->width(), t->height()) : Vector2(0);
        s->texture = std::move(t);
        s->pixelsPerUnit = pixelsPerUnit;
        return s;
    }
};

}  // namespace ws
