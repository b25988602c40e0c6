/*
 * Turns the catalogue's small look records into square images, computed pixel by pixel. Table tops
 * mix colours using tile noise and, for wood and paint, the wood grain image. Patterns and decals
 * instead put a yes-or-no shape test to sixteen points of each pixel and use the share of hits as
 * alpha. The makers raise a size below 1 to 1 and keep no state between calls, so the same look
 * and size give the same picture.
 */
#include "core/catalogue/surface_looks.h"

#include <algorithm>
#include <cmath>

#include "core/catalogue/tile_noise.h"

namespace ws {

namespace {

float Fract(float x) {
    return x - std::floor(x);
}

// Share of a pixel's 4 x 4 sub-samples for which `inside` holds: cheap, even edges for shapes
// with no distance function.
template <class Inside>
float Coverage(int x, int y, int size, Inside inside) {
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            float u = (x + (sx + 0.5f) / 4) / size, v = (y + (sy + 0.5f) / 4) / size;
            hits += inside(u, v) ? 1 : 0;
        }
    return hits / 16.0f;
}

bool InsidePattern(const PatternLook& look, float u, float v) {
    const float n = static_cast<float>(std::max(look.count, 1));
    // Keeps a thin or full setting from making the stripes vanish or merge.
    const float t = std::clamp(look.thickness, 0.05f, 0.95f);
    switch (look.kind) {
        case PatternKind::Stripes:
            return Fract(v * n) < t;
        case PatternKind::Dots: {
            Vector2 cell(Fract(u * n) - 0.5f, Fract(v * n) - 0.5f);
            return glm::length(cell) < t * 0.5f;
        }
        case PatternKind::Checks:
            return (static_cast<int>(std::floor(u * n)) + static_cast<int>(std::floor(v * n))) % 2 == 0;
        case PatternKind::Zigzag: {
            float tri = std::abs(Fract(u * n) - 0.5f);  // 0 to 0.5 and back, once per repeat
            // `tri` is 0.5 at both ends of a repeat and 0 in its middle, so the band shifts by
            // half a repeat and meets itself at the next one.
            return Fract(v * n + tri) < t;
        }
        case PatternKind::Waves:
            return Fract(v * n + 0.2f * std::sin(2 * kPi * u * n * 0.5f)) < t;
        case PatternKind::Diamonds:
            // The sum of the two distances from the cell's centre has diamond-shaped contours;
            // thickness 0.5 reaches a quarter of a cell each way.
            return std::abs(Fract(u * n) - 0.5f) + std::abs(Fract(v * n) - 0.5f) < t * 0.5f;
    }
    return false;
}

// p in [-1, 1] squared, y up.
bool InsideShape(DecalShape shape, Vector2 p) {
    const float r = glm::length(p);
    const float angle = std::atan2(p.y, p.x);
    switch (shape) {
        case DecalShape::Circle:
            return r < 0.8f;
        case DecalShape::Star: {
            // Five points, the first straight up.
            float a = Fract((angle - kPi / 2) / (2 * kPi / 5) + 0.5f) - 0.5f;  // -0.5..0.5 within a point
            // The edge lies at 0.34 + 0.56 = 0.9 on a tip (a = 0) and falls to 0.34 in the notch
            // (a = 0.5 either way); the power above 1 hollows the sides.
            return r < 0.34f + 0.56f * std::pow(1 - 2 * std::abs(a), 1.6f);
        }
        case DecalShape::Heart: {
            float x = p.x * 1.15f, y = p.y * 1.15f + 0.25f;
            // The heart is where (x² + y² - 1)³ < x²y³. The scale of 1.15 above shrinks it and the
            // added 0.25 moves it down to sit centred.
            float k = x * x + y * y - 1;
            return k * k * k - x * x * y * y * y < 0;
        }
        case DecalShape::Diamond:
            return std::abs(p.x) * 1.3f + std::abs(p.y) < 0.9f;
        case DecalShape::Flower:
            // The absolute cosine repeats every 72 degrees, giving five petals with the first
            // straight up; the edge runs between 0.42 and 0.84.
            return r < 0.42f + 0.42f * std::abs(std::cos(2.5f * (angle - kPi / 2)));
        case DecalShape::Moon:
            // A disc with a second disc, set up and to the right, bitten out of it.
            return r < 0.8f && glm::length(p - Vector2(0.38f, 0.22f)) > 0.62f;
    }
    return false;
}

}  // namespace

Image MakeTableImage(const TableLook& look, int size) {
    size = std::max(size, 1);
    if (look.finish == TableFinish::Wood) return MakeWoodGrainImage(look.grain, size);
    Image img(size, size);
    if (look.finish == TableFinish::Painted) {
        Image wood = MakeWoodGrainImage(look.grain, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                Color bare = wood.GetPixel(x, y);
                // Paint rubs off the raised grain first, so wear follows the rings.
                float rub = TileFbm(x * 6.0f / size, y * 6.0f / size, 6, 6, 3, look.grain.seed + 3);
                // Wear starts where the noise passes 1 - wear and is complete 0.2 above that: with
                // wear 0.2, noise of 0.8 keeps the paint, 0.9 shows half the wood and 1.0 all of
                // it.
                float worn = std::clamp((rub - (1 - look.wear)) * 5, 0.0f, 1.0f);
                // The wood's mean brightness becomes a factor from 0.9 to 1.1, so the grain still
                // shows faintly through unworn paint.
                float shade = 0.9f + 0.2f * (bare.r + bare.g + bare.b) / 3;
                Color c = glm::mix(look.paint * shade, bare, worn);
                c.a = 1;
                img.SetPixel(x, y, glm::clamp(c, Color(0), Color(1)));
            }
        return img;
    }
    const int tiles = std::max(look.tiles, 1);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = x * float(tiles) / size, v = y * float(tiles) / size;
            int cell = static_cast<int>(u) + static_cast<int>(v);
            // Grout lies on the low side of each tile only, so neighbours share one line, also
            // across the texture's edge. At 256 pixels and 8 tiles a tile is 32 pixels wide and
            // its first two are grout.
            bool grout = Fract(u) < 0.06f || Fract(v) < 0.06f;
            Color c =
                grout ? glm::mix(look.tileA, look.tileB, 0.5f) * 0.8f : (cell % 2 ? look.tileB : look.tileA);
            // The noise periods equal the range of u * 4 and v * 4, so this 5 percent mottling
            // repeats with the texture.
            c *= 0.95f + 0.1f * TileNoise(u * 4, v * 4, tiles * 4, tiles * 4, 17);
            c.a = 1;
            img.SetPixel(x, y, glm::clamp(c, Color(0), Color(1)));
        }
    return img;
}

Image MakePatternImage(const PatternLook& look, int size) {
    size = std::max(size, 1);
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float a = Coverage(x, y, size, [&](float u, float v) { return InsidePattern(look, u, v); });
            img.SetPixel(x, y, Color(1, 1, 1, a));
        }
    return img;
}

Image MakeDecalImage(const DecalLook& look, int size) {
    size = std::max(size, 1);
    Image img(size, size);
    constexpr float kOutline = 0.86f;  // the fill is the shape shrunk to this
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            auto at = [](float u, float v) { return Vector2(u * 2 - 1, v * 2 - 1); };
            float whole =
                Coverage(x, y, size, [&](float u, float v) { return InsideShape(look.shape, at(u, v)); });
            // Dividing the point by kOutline shrinks the shape: 0.75 from the centre is inside the
            // circle's 0.8, but 0.75 / 0.86 = 0.87 is not, so that point belongs to the outline.
            float fill = Coverage(
                x, y, size, [&](float u, float v) { return InsideShape(look.shape, at(u, v) / kOutline); });
            // Colour depends on the fill's share of the covered part alone: 12 hits for the whole
            // and 6 for the fill give an even mix at alpha 0.75. An uncovered pixel skips the
            // division by zero, and the cap matters for the moon, whose shrunk copy can reach into
            // the bite.
            Color c = glm::mix(look.outline, look.fill, whole > 0 ? std::min(fill / whole, 1.0f) : 0.0f);
            c.a = whole * look.fill.a;
            img.SetPixel(x, y, c);
        }
    return img;
}

}  // namespace ws
