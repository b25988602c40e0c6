/*
 * Turns outlines into a textured mesh and measures how much of that texture has been painted.
 * Create places the outlines, and GetMesh stores them with their bounds and fills them with
 * triangles; a cleared texture from the pool is then bound to the renderer. PaintedShare later
 * rasterises the stored outlines over the same bounds, so mask and texture coordinates line up
 * only while the outlines and bounds come from the same GetMesh call.
 */
#include "painting/color_polygon.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "geometry/polygon/triangle.h"

namespace ws {

void ColorPolygon::Create(const std::vector<SplinePath>& splineComputers, Vector2 offset, float scale) {
    std::vector<std::vector<Vector2>> positions;
    for (const SplinePath& path : splineComputers) {
        std::vector<Vector2>& points = positions.emplace_back();
        for (const Vector2& p : path.points) points.push_back(offset + p * scale);
    }
    std::shared_ptr<Mesh> mesh = GetMesh(positions);
    if (auto* filter = gameObject().GetComponent<MeshFilter>()) filter->mesh = mesh;
    // Calling Create again first returns the old texture, which would otherwise be dropped without
    // going back to the pool.
    Release();
    renderTexture = RenderTexture::GetTemporary(kTextureSize, kTextureSize);
    // A pooled texture is not assumed to be blank.
    ClearRenderTexutre(renderTexture, Colors::Clear);
    if (auto* renderer = gameObject().GetComponent<MeshRenderer>()) {
        renderer->sortingOrder = sortingOrder;
        renderer->propertyBlock.SetTexture("_MainTex", renderTexture);
    }
}

std::shared_ptr<Mesh> ColorPolygon::GetMesh(const std::vector<std::vector<Vector2>>& positions) {
    outlines_ = positions;
    auto mesh = std::make_shared<Mesh>();
    std::vector<uint32_t> triangles;
    // The bounds start inside out, so the first point sets both corners; without points they fall
    // back to zero below.
    lowerPoint = Vector2(1e30f);
    upperPoint = Vector2(-1e30f);
    for (const std::vector<Vector2>& path : positions) {
        const int begin = mesh->vertexCount();
        for (const Vector2& p : path) {
            mesh->positions.emplace_back(p.x, p.y, 0);
            lowerPoint = glm::min(lowerPoint, p);
            upperPoint = glm::max(upperPoint, p);
        }
        // Each outline is passed as its own vertex range, from begin to the current count, while
        // all triangles gather in one list.
        Triangle::Triangulate(mesh->positions, begin, mesh->vertexCount(), triangles);
    }
    if (mesh->positions.empty()) lowerPoint = upperPoint = Vector2(0);
    size = upperPoint - lowerPoint;
    // Keeps an outline with no width or height from dividing by zero. For bounds 2..6, a vertex at
    // x = 3 gets u = (3 - 2) / 4 = 0.25.
    const Vector2 safeSize = glm::max(size, Vector2(1e-6f));
    for (const Vector3& v : mesh->positions) mesh->uv0().push_back((Vector2(v) - lowerPoint) / safeSize);
    mesh->indices = std::move(triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->MarkDirty();
    return mesh;
}

void ColorPolygon::ClearRenderTexutre(const std::shared_ptr<RenderTexture>& rt, Color color) {
    if (!rt) return;
    // Clearing needs the texture as the active target, so the caller's target and viewport are put
    // back afterwards, the viewport last so that the saved one stands.
    const std::shared_ptr<RenderTexture> previous = Graphics::activeRenderTarget();
    const Rect previousViewport = Graphics::viewport();
    Graphics::SetRenderTarget(rt);
    Graphics::Clear(color, true);
    Graphics::SetRenderTarget(previous);
    Graphics::SetViewport(previousViewport);
}

// Does nothing when no texture is held, so it can run from both Create and OnDestroy. The renderer
// lets go of the texture before the pool gets it back and may lend it to someone else.
void ColorPolygon::Release() {
    if (!renderTexture) return;
    if (auto* renderer = gameObject().GetComponent<MeshRenderer>())
        renderer->propertyBlock.SetTexture("_MainTex", nullptr);
    RenderTexture::ReleaseTemporary(renderTexture);
    renderTexture = nullptr;
}

float ColorPolygon::PaintedShare(const Image& paint) const {
    if (paint.empty()) return 0;
    // The mask takes the picture's own size, so a reduced copy of the texture can be measured too.
    const std::vector<uint8_t> mask = OutlineMask(outlines_, lowerPoint, size, paint.width, paint.height);
    size_t inside = 0, painted = 0;
    for (int y = 0; y < paint.height; ++y) {
        const uint8_t* row = paint.Row(y);
        for (int x = 0; x < paint.width; ++x) {
            if (!mask[static_cast<size_t>(y) * paint.width + x]) continue;
            ++inside;
            // The fourth byte of a texel is its alpha. With 400 texels inside and 300 of them at
            // 128 or more, the share is 0.75.
            if (row[x * 4 + 3] >= 128) ++painted;
        }
    }
    // Outlines too thin to cover a texel centre leave nothing to divide by and count as unpainted.
    return inside ? static_cast<float>(painted) / static_cast<float>(inside) : 0;
}

std::vector<uint8_t> OutlineMask(const std::vector<std::vector<Vector2>>& outlines, Vector2 lower, Vector2 size,
                                 int width, int height) {
    std::vector<uint8_t> mask(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0), 0);
    if (width <= 0 || height <= 0 || !(size.x > 0) || !(size.y > 0)) return mask;
    std::vector<float> crossings;
    for (int y = 0; y < height; ++y) {
        // Each row's edge crossings at the texel centres' height, filled pairwise (even-odd).
        const float py = lower.y + (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * size.y;
        crossings.clear();
        // Starting j at the last point brings in the closing edge. For an empty path n - 1 wraps
        // round, but the loop body never runs.
        for (const std::vector<Vector2>& path : outlines)
            for (size_t i = 0, n = path.size(), j = n - 1; i < n; j = i++) {
                const Vector2 a = path[i], b = path[j];
                // An edge counts when exactly one end lies above the row, so a corner on the row
                // isn't counted twice as the outline passes through it, and level edges drop out
                // before the division. From (0, 0) to (4, 2) at py = 0.5 the crossing is x = 1.
                if ((a.y > py) != (b.y > py)) crossings.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        std::sort(crossings.begin(), crossings.end());
        uint8_t* row = mask.data() + static_cast<size_t>(y) * width;
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Texel x is inside when its centre lies between the pair.
            const float from = (crossings[k] - lower.x) / size.x * static_cast<float>(width) - 0.5f;
            const float to = (crossings[k + 1] - lower.x) / size.x * static_cast<float>(width) - 0.5f;
            // Over bounds 0..10 at width 10, crossings 2 and 5 become 1.5 and 4.5 and fill texels
            // 2 to 4, whose centres are 2.5 to 4.5. Clamping keeps rounding from writing outside
            // the row.
            const int x0 = std::max(0, static_cast<int>(std::ceil(from)));
            const int x1 = std::min(width - 1, static_cast<int>(std::floor(to)));
            for (int x = x0; x <= x1; ++x) row[x] = 1;
        }
    }
    return mask;
}

}  // namespace ws
