/*
 * Measures how much of a turned piece is painted, as a share from 0 to 1. It first marks the
 * texture pixels that the mesh's triangles cover in uv space, then counts how many marked pixels
 * carry enough paint. Marking before counting means a pixel under two triangles counts once.
 */
#include "woodturning/painting/paint_coverage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/mesh.h"

namespace ws {

namespace {

// The small margin keeps vertices meant to lie exactly at 0.8 from being left out by rounding.
constexpr float kTurnedSurfaceTop = 0.8f + 1e-4f;

// Twice the signed area of a, b, p; the sign tells which side of the line from a to b the point is
// on. For (0, 0), (4, 0), (0, 4) it is 16.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

float PaintedShare(const Mesh& mesh, const Image& paint) {
    const std::vector<Vector2>& uv = mesh.uv[0];
    if (paint.empty() || uv.size() != mesh.positions.size()) return 0;
    const int w = paint.width, h = paint.height;
    std::vector<uint8_t> island(static_cast<size_t>(w) * h, 0);
    const size_t count = mesh.indices.size() - mesh.indices.size() % 3;
    for (size_t t = 0; t < count; t += 3) {
        const uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        if (i0 >= uv.size() || i1 >= uv.size() || i2 >= uv.size()) continue;
        const Vector2 a = uv[i0] * Vector2(w, h), b = uv[i1] * Vector2(w, h), c = uv[i2] * Vector2(w, h);
        // One vertex above the limit is enough to leave the whole triangle out.
        if (std::max({uv[i0].y, uv[i1].y, uv[i2].y}) > kTurnedSurfaceTop) continue;
        const float area = Edge(a, b, c);
        if (area == 0) continue;
        // The box is clamped to the image, so uvs outside 0 to 1 can't write past the island
        // array.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vector2 p(x + 0.5f, y + 0.5f);
                // Inside for either winding: all three edge tests share the triangle's sign.
                const float e0 = Edge(a, b, p) * area, e1 = Edge(b, c, p) * area, e2 = Edge(c, a, p) * area;
                if (e0 >= 0 && e1 >= 0 && e2 >= 0) island[static_cast<size_t>(y) * w + x] = 1;
            }
    }
    size_t inside = 0, painted = 0;
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = paint.Row(y);
        for (int x = 0; x < w; ++x) {
            if (!island[static_cast<size_t>(y) * w + x]) continue;
            ++inside;
            // Alpha is the fourth byte of a pixel; 128 of 255 is about half, so fainter paint
            // doesn't count.
            if (row[x * 4 + 3] >= 128) ++painted;
        }
    }
    return inside ? static_cast<float>(painted) / static_cast<float>(inside) : 0;
}

}  // namespace ws
