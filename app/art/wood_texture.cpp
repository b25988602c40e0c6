/*
 * Computes a square wood image pixel by pixel and hands it over as a texture. One seeded random
 * stream is drawn in row order, so the same look and size repeat the same grain.
 */
#include "app/art/wood_texture.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace ws {

std::shared_ptr<Texture2D> MakeWoodTexture(const WoodLook& look, int size) {
    Image img(size, size);
    Random rng(look.seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = x / float(size), v = y / float(size);
            // Weighing u by 0.2 stretches the rings into ellipses about 2.2 times longer along u
            // than along v.
            float r = std::sqrt((u - 0.3f) * (u - 0.3f) * 0.2f + (v - 0.5f) * (v - 0.5f)) * look.ringsPerUnit;
            float ring = 0.5f + 0.5f * std::sin(r + 2.0f * std::sin(u * 9.0f));
            float grain = 0.92f + 0.08f * rng.value();
            Color c = glm::mix(look.dark, look.light, ring) * grain;
            // The grain factor scaled alpha as well, so opacity is restored here.
            c.a = 1;
            img.SetPixel(x, y, c);
        }
    return Texture2D::FromImage(std::move(img));
}

}  // namespace ws
