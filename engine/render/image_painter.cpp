/*
 * Turns closed outlines into per-pixel coverage and blends a colour or shading function into an
 * image by that coverage. Each pixel is cut into sample rows; the outline's crossings with a row
 * are sorted and taken in pairs, and the samples between each pair count as inside. The
 * single-path fills wrap their path in a list and go through the list version, which computes
 * coverage, calls the shader and blends. The outline builders only produce points, so their
 * results can be combined in one list.
 */
#include "engine/render/image_painter.h"

#include <algorithm>
#include <cmath>

namespace ws {

namespace {

constexpr int kSubsamples = 4;  // per pixel side

// Where a horizontal line at `y` crosses the closed paths, sorted left to right.
void Crossings(const std::vector<Path2D>& paths, float y, std::vector<float>& xs) {
    xs.clear();
    for (const Path2D& path : paths) {
        if (path.size() < 3) continue;
        // j trails i by one point and starts at the last, so the closing edge is included without
        // repeating the first point.
        for (size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
            const Vector2 a = path[i], b = path[j];
            // Skips both edges that touch a non-finite point, so its NaN can't reach the sort,
            // which needs an ordering.
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
                continue;
            // A point exactly at y counts as below, so a vertex the outline passes through is
            // counted once, and horizontal edges never match, which keeps the division from
            // hitting zero. An edge from (0, 0) to (4, 2) crosses y = 0.5 at x = 1.
            if ((a.y > y) != (b.y > y)) xs.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
        }
    }
    std::sort(xs.begin(), xs.end());
}

// The pixels the paths can touch: [x0, x1) x [y0, y1), clipped to the grid.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

PixelBox PixelBounds(const std::vector<Path2D>& paths, int width, int height) {
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (const Path2D& path : paths)
        for (Vector2 p : path) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    // Still at the starting values: there was no finite point, and the empty box makes the
    // callers' loops do nothing.
    if (minX > maxX) return {};
    auto clampTo = [](float v, int limit) { return static_cast<int>(std::clamp(v, 0.0f, float(limit))); };
    // The upper ends are exclusive with a pixel to spare: x from 1.2 to 3.5 gives columns 1 to 4
    // on a wide enough grid.
    return {clampTo(std::floor(minX), width), clampTo(std::floor(minY), height), clampTo(std::ceil(maxX) + 1, width),
            clampTo(std::ceil(maxY) + 1, height)};
}

}  // namespace

std::vector<float> PathCoverage(const std::vector<Path2D>& paths, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<float> coverage(static_cast<size_t>(width) * height, 0.0f);
    // One sample's share, 1/16, is exact in a float, so a fully covered pixel adds up to exactly
    // 1.
    const float weight = 1.0f / (kSubsamples * kSubsamples);
    std::vector<float> xs;
    const PixelBox box = PixelBounds(paths, width, height);
    for (int y = box.y0; y < box.y1; ++y)
        for (int sy = 0; sy < kSubsamples; ++sy) {
            Crossings(paths, y + (sy + 0.5f) / kSubsamples, xs);
            float* row = coverage.data() + static_cast<size_t>(y) * width;
            // Taking crossings in pairs is the even-odd rule: 1, 3, 5, 9 fills 1..3 and 5..9 and
            // leaves 3..5 as a hole.
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Sample columns whose centres lie in [xs[k], xs[k+1]].
                const float from = xs[k] * kSubsamples - 0.5f, to = xs[k + 1] * kSubsamples - 0.5f;
                const int first = std::max(0, static_cast<int>(std::ceil(from)));
                const int last = std::min(width * kSubsamples - 1, static_cast<int>(std::floor(to)));
                for (int sx = first; sx <= last; ++sx) row[sx / kSubsamples] += weight;
            }
        }
    return coverage;
}

Path2D EllipsePath(Vector2 centre, Vector2 radii, int segments) {
    segments = std::max(segments, 3);
    Path2D path;
    path.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * i / segments;
        path.push_back(centre + Vector2(std::cos(a) * radii.x, std::sin(a) * radii.y));
    }
    return path;
}

Path2D RoundedRectPath(Vector2 min, Vector2 max, float radius, int cornerSegments) {
    // Half the shorter side is the most that fits; max must not lie below min on either axis, or
    // the clamp's bounds would be reversed.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(max.x - min.x, max.y - min.y));
    cornerSegments = std::max(cornerSegments, 1);
    const Vector2 centres[] = {{max.x - radius, min.y + radius},
                               {max.x - radius, max.y - radius},
                               {min.x + radius, max.y - radius},
                               {min.x + radius, min.y + radius}};
    Path2D path;
    path.reserve(4 * (cornerSegments + 1));
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= cornerSegments; ++i) {
            // Each corner sweeps a quarter turn, the first from -90 to 0 degrees about the lower
            // right centre. The straight sides come from joining one arc's end to the next one's
            // start.
            const float a = 0.5f * kPi * (corner - 1 + static_cast<float>(i) / cornerSegments);
            path.push_back(centres[corner] + radius * Vector2(std::cos(a), std::sin(a)));
        }
    return path;
}

void ImagePainter::Fill(const Path2D& path, Color color) {
    Fill(std::vector<Path2D>{path}, [color](Vector2) { return color; });
}

void ImagePainter::Fill(const Path2D& path, const ShadeFunction& shade) {
    Fill(std::vector<Path2D>{path}, shade);
}

// Paths in one call share the even-odd rule, so overlaps cut holes; separate calls layer over each
// other. The shader runs once per touched pixel, at its centre, even if that centre lies outside
// the outline.
void ImagePainter::Fill(const std::vector<Path2D>& paths, const ShadeFunction& shade) {
    const std::vector<float> coverage = PathCoverage(paths, image_.width, image_.height);
    const PixelBox box = PixelBounds(paths, image_.width, image_.height);
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const float c = coverage[static_cast<size_t>(y) * image_.width + x];
            if (c > 0) Blend(x, y, shade(Vector2(x + 0.5f, y + 0.5f)), std::min(c, 1.0f));
        }
}

void ImagePainter::Blend(int x, int y, Color c, float coverage) {
    const Color under = image_.GetPixel(x, y);
    const float a = Clamp01(c.a) * coverage;
    const float outA = a + under.a * (1 - a);
    // Nothing visible above or below; going on would divide by zero.
    if (outA <= 0) return;
    // Dividing by the result's alpha keeps the colour unpremultiplied: opaque white at half
    // coverage over a clear pixel stays white with alpha 0.5, with no dark fringe.
    const glm::vec3 rgb = (glm::vec3(c) * a + glm::vec3(under) * under.a * (1 - a)) / outA;
    image_.SetPixel(x, y, Color(rgb, outA));
}

}  // namespace ws
