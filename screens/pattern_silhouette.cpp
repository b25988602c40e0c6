#include "screens/pattern_silhouette.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/log.h"
#include "engine/render/texture.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

constexpr float kMargin = 0.06f;  // of the picture, on every side

// Where a horizontal line at `y` crosses the closed outline, sorted left to right.
void Crossings(const std::vector<Vector2>& poly, float y, std::vector<float>& xs) {
    xs.clear();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > y) != (b.y > y)) xs.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
    }
    std::sort(xs.begin(), xs.end());
}

}  // namespace

Image RenderPatternSilhouette(const PatternContructor& pattern, int width, int height) {
    Image img(std::max(1, width), std::max(1, height));
    const auto& pts = pattern.points;
    float minX = 0, maxX = 0, maxR = 0;
    if (!pts.empty()) {
        minX = maxX = pts.front().x;
        for (Vector2 p : pts) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            maxR = std::max(maxR, std::abs(p.y));
        }
    }
    const float length = maxX - minX;
    if (pts.size() < 2 || !(length > 0) || !(maxR > 0) || !std::isfinite(length) || !std::isfinite(maxR)) {
        Log::Warning("The pattern '" + pattern.name + "' has no usable profile; its card shows no picture");
        return img;
    }

    // The piece stands upright: the lathe axis runs up the picture, the radius across it. The
    // outline is the profile down one side and back up the mirrored other side.
    std::vector<Vector2> outline;
    outline.reserve(pts.size() * 2);
    for (Vector2 p : pts) outline.push_back(Vector2(std::abs(p.y), p.x));
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) outline.push_back(Vector2(-std::abs(it->y), it->x));

    const float usableW = img.width * (1 - 2 * kMargin), usableH = img.height * (1 - 2 * kMargin);
    const float scale = std::min(usableW / (2 * maxR), usableH / length);  // pixels per profile unit
    const float centreX = img.width * 0.5f;
    const float baseY = (img.height - length * scale) * 0.5f;

    // Coverage from 4 x 4 samples a pixel, one scanline of crossings per sample row (even-odd).
    const int ss = 4;
    std::vector<float> coverage(static_cast<size_t>(img.width) * img.height, 0.0f);
    std::vector<float> xs;
    for (int y = 0; y < img.height; ++y)
        for (int sy = 0; sy < ss; ++sy) {
            float profileY = (y + (sy + 0.5f) / ss - baseY) / scale + minX;
            Crossings(outline, profileY, xs);
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // The span [xs[k], xs[k+1]] in sample columns.
                float from = (xs[k] * scale + centreX) * ss - 0.5f,
                      to = (xs[k + 1] * scale + centreX) * ss - 0.5f;
                int first = std::max(0, static_cast<int>(std::ceil(from)));
                int last = std::min(img.width * ss - 1, static_cast<int>(std::floor(to)));
                for (int sx = first; sx <= last; ++sx)
                    coverage[static_cast<size_t>(y) * img.width + sx / ss] += 1;
            }
        }
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            float hits = coverage[static_cast<size_t>(y) * img.width + x];
            if (hits <= 0) continue;
            // Light from the upper left: brighter left of the axis, darker towards the right rim.
            float across = (x + 0.5f - centreX) / (maxR * scale);
            float shade = std::clamp(1.08f - 0.18f * across - 0.22f * across * across, 0.6f, 1.12f);
            Color c = Palette::wood * shade;
            c.a = std::min(1.0f, hits / float(ss * ss));
            img.SetPixel(x, y, c);
        }
    return img;
}

std::shared_ptr<Sprite> MakePatternSilhouetteSprite(const PatternContructor& pattern, int width, int height) {
    return Sprite::FromTexture(Texture2D::FromImage(RenderPatternSilhouette(pattern, width, height)), 100);
}

}  // namespace ws
