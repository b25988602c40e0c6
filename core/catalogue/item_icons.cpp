#include "core/catalogue/item_icons.h"

#include <algorithm>
#include <cmath>

#include "engine/render/image_painter.h"

namespace ws {

namespace {

constexpr int kSwatchSize = 64;  // the wood drawn for an icon: it is seen small
const Color kShadow(0, 0, 0, 0.18f);

float Fract(float x) {
    return x - std::floor(x);
}

// The outline of a log lying along x: both ends are ellipses of `depth` across, so the near end
// reads as a cut face and the far end as the round of the log.
Path2D LogPath(float left, float right, float centreY, float radius, float depth, float grow) {
    Path2D path;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {  // far end, round the left from the top
        float a = 0.5f * kPi + kPi * i / n;
        path.push_back(Vector2(left + std::cos(a) * (depth + grow), centreY + std::sin(a) * (radius + grow)));
    }
    for (int i = 0; i <= n; ++i) {  // near end, round the right from the bottom
        float a = -0.5f * kPi + kPi * i / n;
        path.push_back(Vector2(right + std::cos(a) * (depth + grow), centreY + std::sin(a) * (radius + grow)));
    }
    return path;
}

}  // namespace

Image MakeLogIcon(const WoodGrain& grain, int size) {
    const float s = static_cast<float>(std::max(size, 8));
    Image img(static_cast<int>(s), static_cast<int>(s));
    ImagePainter paint(img);
    const Image wood = MakeWoodGrainImage(grain, kSwatchSize);
    const float left = 0.2f * s, right = 0.72f * s, centreY = 0.52f * s, radius = 0.22f * s, depth = 0.09f * s;
    const float line = std::max(1.0f, 0.018f * s);

    paint.Fill(EllipsePath({0.47f * s, 0.24f * s}, {0.36f * s, 0.05f * s}), kShadow);
    paint.Fill(LogPath(left, right, centreY, radius, depth, line), Lit(grain.dark, 0.55f));
    // The side: the grain along the log, lit from above and darker towards both rims.
    paint.Fill(LogPath(left, right, centreY, radius, depth, 0), [&](Vector2 p) {
        const float n = std::clamp((p.y - centreY) / radius, -1.0f, 1.0f);
        const float around = std::asin(n) / kPi + 0.5f;
        Color c = wood.Sample({Fract((p.x - left) / (1.2f * s)), around * 0.5f});
        return Lit(c, 0.88f + 0.22f * n - 0.3f * n * n * n * n);
    });
    // The cut face: end-grain rings round the pith, a darker sapwood rim.
    const float rings = std::clamp(0.45f / std::max(grain.ringSpacing, 0.01f), 3.0f, 12.0f);
    const float crisp = std::clamp(grain.ringSharpness, 0.0f, 1.0f);
    paint.Fill(EllipsePath({right, centreY}, {depth, radius}), [&](Vector2 p) {
        const Vector2 q((p.x - right) / depth, (p.y - centreY) / radius);
        const float d = glm::length(q + Vector2(0.12f, -0.08f) * (1 - glm::length(q)));
        const float band = Fract(d * rings);
        const float latewood = glm::smoothstep(0.55f + 0.35f * crisp, 1.0f, band);
        Color c = glm::mix(Lit(grain.light, 1.08f), grain.dark, latewood * (0.5f + 0.4f * crisp));
        if (d > 0.86f) c = Lit(grain.dark, 0.8f);
        return c;
    });
    return img;
}

Image MakeWoodBoardIcon(const WoodGrain& grain, const BarkLook& bark, int size) {
    const float s = static_cast<float>(std::max(size, 8));
    Image img(static_cast<int>(s), static_cast<int>(s));
    ImagePainter paint(img);
    const Image wood = MakeWoodGrainImage(grain, kSwatchSize);
    const Image barkImage = MakeBarkImage(bark, kSwatchSize);
    const float corner = 0.07f * s;

    paint.Fill(EllipsePath({0.5f * s, 0.2f * s}, {0.42f * s, 0.05f * s}), kShadow);
    // The board's thickness, then its face inside a rim of bark.
    paint.Fill(RoundedRectPath({0.1f * s, 0.22f * s}, {0.9f * s, 0.7f * s}, corner), Lit(grain.dark, 0.7f));
    paint.Fill(RoundedRectPath({0.1f * s, 0.28f * s}, {0.9f * s, 0.76f * s}, corner),
               [&](Vector2 p) { return barkImage.Sample({p.x / s, p.y / s}); });
    const float inset = 0.04f * s;
    paint.Fill(RoundedRectPath({0.1f * s + inset, 0.28f * s + inset}, {0.9f * s - inset, 0.76f * s - inset},
                               corner * 0.6f),
               [&](Vector2 p) {
                   const float top = (p.y - 0.28f * s) / (0.48f * s);
                   return Lit(wood.Sample({p.x / s, p.y / (2 * s)}), 0.92f + 0.14f * top);
               });
    return img;
}

Image MakeTableIcon(const TableLook& look, Vector2 offset, Vector2 scale, int size) {
    const float s = static_cast<float>(std::max(size, 8));
    Image img(static_cast<int>(s), static_cast<int>(s));
    ImagePainter paint(img);
    const Image top = MakeTableImage(look, kSwatchSize * 2);
    const Color edge = look.finish == TableFinish::Painted ? look.paint
                       : look.finish == TableFinish::Tiles ? look.tileB
                                                           : look.grain.dark;
    const float corner = 0.08f * s;

    paint.Fill(EllipsePath({0.5f * s, 0.14f * s}, {0.42f * s, 0.05f * s}), kShadow);
    paint.Fill(RoundedRectPath({0.12f * s, 0.16f * s}, {0.88f * s, 0.82f * s}, corner), Lit(edge, 0.6f));
    // The top as the lathe's table shows it: the item's own tiling and shift.
    const Vector2 tiling(std::abs(scale.x) > 1e-3f ? scale.x : 1, std::abs(scale.y) > 1e-3f ? scale.y : 1);
    paint.Fill(RoundedRectPath({0.12f * s, 0.21f * s}, {0.88f * s, 0.86f * s}, corner), [&](Vector2 p) {
        const Vector2 uv(Fract(p.x / s * tiling.x + offset.x), Fract(p.y / s * tiling.y + offset.y));
        const float light = 0.9f + 0.16f * (p.y / s);
        return Lit(top.Sample(uv), light);
    });
    return img;
}

}  // namespace ws
