#include "core/level/level_paint.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/level/level_property.h"
#include "engine/render/image_painter.h"
#include "engine/render/texture.h"

namespace ws {

namespace {

// In board units, so the look keeps its size whatever the texture's resolution. The cutter's
// groove is 1.2 wide and centred on the outline, so anything drawn closer than half of that
// inside the outline is carved away with the wood.
constexpr float kGrooveHalfWidth = 0.6f;
constexpr float kShadeDepth = 1.8f;  // how far inside the groove the shade fades out
constexpr float kLineInset = 1.0f;   // the outline's decor line, inside the groove
constexpr float kLineHalfWidth = 0.14f;
// The first shadow layer's strength in both spray steps; the finished picture matches it.
constexpr float kShadowStrength = 0.18f;
constexpr Color kLineColor{0.22f, 0.13f, 0.08f, 0.85f};

constexpr float kFar = std::numeric_limits<float>::max();

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? Clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Distance from every texel centre to the closed path, for texels within `band` of it (kFar
// beyond). Each edge only visits the texels of its own box grown by the band.
void BandDistance(const Path2D& path, int size, float band, std::vector<float>& distance) {
    for (size_t i = 0, n = path.size(); i < n; ++i) {
        const Vector2 a = path[i], b = path[(i + 1) % n];
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - band)));
        const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + band)));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - band)));
        const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + band)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float& d = distance[static_cast<size_t>(y) * size + x];
                d = std::min(d, SegmentDistance(Vector2(x + 0.5f, y + 0.5f), a, b));
            }
    }
}

// Share of a texel covered by a line of `halfWidth` centred at distance `at`.
float LineCoverage(float d, float at, float halfWidth) {
    return Clamp01(halfWidth + 0.5f - std::abs(d - at));
}

Path2D ToTexels(const std::vector<Vector2>& points, Vector2 spriteSize, const LevelPaintFrame& frame) {
    Path2D path;
    path.reserve(points.size());
    for (Vector2 p : points) path.push_back(frame.ToTexel(p, spriteSize));
    return path;
}

// `c` laid over the texel with straight alpha.
void Over(uint8_t* texel, Color c) {
    const float underA = texel[3] / 255.0f;
    const float outA = c.a + underA * (1 - c.a);
    if (outA <= 0) return;
    for (int k = 0; k < 3; ++k) texel[k] = Byte((c[k] * c.a + texel[k] / 255.0f * underA * (1 - c.a)) / outA);
    texel[3] = Byte(outA);
}

}  // namespace

Vector2 LevelPaintFrame::ToTexel(Vector2 p, Vector2 spriteSize) const {
    const float scale = shapeSpan / std::max(spriteSize.x, spriteSize.y);
    return (Vector2(boardSize * 0.5f) + p * scale) * TexelsPerBoardUnit();
}

LevelPaint PaintLevel(const std::vector<Vector2>& outline, Vector2 spriteSize,
                      const std::vector<PaintLayer>& layers, const LevelPaintFrame& frame) {
    const int size = frame.textureSize;
    const size_t texels = static_cast<size_t>(size) * size;
    const float unit = frame.TexelsPerBoardUnit();
    LevelPaint paint;
    paint.full = Image(size, size);

    for (const PaintLayer& layer : layers) {
        const std::vector<float> coverage =
            PathCoverage({ToTexels(layer.points, spriteSize, frame)}, size, size);
        Image mask(size, size);
        for (size_t i = 0; i < texels; ++i) {
            if (coverage[i] <= 0) continue;
            const uint8_t c = Byte(coverage[i]);
            std::fill_n(&mask.pixels[i * 4], 4, c);
            Over(&paint.full.pixels[i * 4],
                 Color(glm::vec3(layer.color), layer.color.a * std::min(coverage[i], 1.0f)));
        }
        paint.masks.push_back(std::move(mask));
        paint.colors.push_back(layer.color);
    }

    // Shade and the inset line both follow the outline, inside it only.
    const Path2D body = ToTexels(outline, spriteSize, frame);
    const std::vector<float> inside = PathCoverage({body}, size, size);
    std::vector<float> distance(texels, kFar);
    const float grooveEdge = kGrooveHalfWidth * unit;
    const float shadeEnd = grooveEdge + kShadeDepth * unit;
    const float lineAt = kLineInset * unit, lineHalf = std::max(kLineHalfWidth * unit, 0.5f);
    BandDistance(body, size, std::max(shadeEnd, lineAt + lineHalf + 1), distance);

    paint.shadow = Image(size, size);
    paint.decor = Image(size, size);
    const glm::vec3 lineRgb(kLineColor);
    for (size_t i = 0; i < texels; ++i) {
        if (inside[i] <= 0 || distance[i] == kFar) continue;
        const float d = distance[i];
        const float shade = inside[i] * (1 - InverseLerp(grooveEdge, shadeEnd, d));
        uint8_t* s = &paint.shadow.pixels[i * 4];
        s[3] = Byte(shade);
        const float line = inside[i] * LineCoverage(d, lineAt, lineHalf);
        if (line > 0) {
            uint8_t* t = &paint.decor.pixels[i * 4];
            t[0] = Byte(lineRgb.r), t[1] = Byte(lineRgb.g), t[2] = Byte(lineRgb.b);
            t[3] = Byte(kLineColor.a * line);
        }
    }
    // Details are painted, not cut, so their lines sit on their own edges.
    for (size_t k = 1; k < layers.size(); ++k) {
        std::fill(distance.begin(), distance.end(), kFar);
        BandDistance(ToTexels(layers[k].points, spriteSize, frame), size, lineHalf + 1, distance);
        for (size_t i = 0; i < texels; ++i) {
            const float line = distance[i] == kFar ? 0.0f : LineCoverage(distance[i], 0, lineHalf);
            if (line > 0) Over(&paint.decor.pixels[i * 4], Color(lineRgb, kLineColor.a * line));
        }
    }

    for (size_t i = 0; i < texels; ++i) {
        uint8_t* f = &paint.full.pixels[i * 4];
        const float darken = 1 - kShadowStrength * paint.shadow.pixels[i * 4 + 3] / 255.0f;
        for (int k = 0; k < 3; ++k) f[k] = Byte(f[k] / 255.0f * darken);
        const uint8_t* t = &paint.decor.pixels[i * 4];
        if (t[3]) Over(f, Color(t[0] / 255.0f, t[1] / 255.0f, t[2] / 255.0f, t[3] / 255.0f));
    }
    return paint;
}

LevelPictures ToTextures(LevelPaint paint) {
    // The layer pictures are drawn texel for texel into paint textures of their own size, so they
    // need no mip-maps; the finished picture is also shown small, on cards.
    auto texture = [](Image image, FilterMode filter) {
        auto t = Texture2D::FromImage(std::move(image));
        t->filterMode = filter;
        return t;
    };
    LevelPictures pictures;
    for (Image& mask : paint.masks)
        pictures.maskTextures.push_back(texture(std::move(mask), FilterMode::Bilinear));
    pictures.maskColors = std::move(paint.colors);
    pictures.shadowTextures = {texture(std::move(paint.shadow), FilterMode::Bilinear)};
    pictures.decorTextures = {texture(std::move(paint.decor), FilterMode::Bilinear)};
    pictures.fullTexture = texture(std::move(paint.full), FilterMode::Trilinear);
    return pictures;
}

const LevelPictures& LevelProperty::Pictures() const {
    if (!pictures_)
        pictures_ =
            std::make_shared<const LevelPictures>(ToTextures(PaintLevel(points, spriteSize, paintLayers)));
    return *pictures_;
}

}  // namespace ws
