/*
 * Works out a white disc's alpha from each texel's distance to the middle; Texture turns that
 * image into one clamped, bilinear texture on its first call and hands out the same one
 * afterwards.
 */
#include "woodturning/spray/spray_brush.h"

#include <algorithm>
#include <cmath>

namespace ws {

Image SprayBrush::MakeImage(int size) {
    // At size 2 the loops below would have no texel to fill; 4 leaves a 2 x 2 middle inside the
    // clear border.
    size = std::max(size, 4);
    Image image(size, size, Colors::Clear);
    const float half = static_cast<float>(size) / 2;
    for (int y = 1; y < size - 1; ++y)
        for (int x = 1; x < size - 1; ++x) {
            const Vector2 d((static_cast<float>(x) + 0.5f - half) / half,
                            (static_cast<float>(y) + 0.5f - half) / half);
            const float r = std::sqrt(d.x * d.x + d.y * d.y);
            // With the edges at 0.25 and 0.9, r = 0.575 gives t = 0.5 and a coverage of 0.5.
            const float t = std::clamp((kOuter - r) / (kOuter - kInner), 0.0f, 1.0f);
            // Smooth at both ends, so the puff has no visible ring.
            const float coverage = t * t * (3 - 2 * t);
            image.SetPixel(x, y, Color(1, 1, 1, coverage));
        }
    return image;
}

std::shared_ptr<Texture2D> SprayBrush::Texture() {
    static const std::shared_ptr<Texture2D> texture = [] {
        auto t = Texture2D::FromImage(MakeImage());
        t->wrapMode = WrapMode::Clamp;
        t->filterMode = FilterMode::Bilinear;
        return t;
    }();
    return texture;
}

}  // namespace ws
