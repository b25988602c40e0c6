/*
 * Rebuilds the given mesh from scratch as one quad per outline segment, walking areas, then paths,
 * then points. Quads share no vertices, so each segment stands alone and can be skipped without
 * disturbing the others.
 */
#include "painting/area_outlines.h"

#include "engine/render/mesh.h"

namespace ws {

void BuildAreaOutlines(const WoodPaintLevelProperty& level, float width, Mesh& mesh) {
    mesh.positions.clear();
    mesh.indices.clear();
    mesh.normals.clear();
    mesh.uv0().clear();
    const float half = width / 2;
    for (const ColoringAreaProperty& area : level.coloringAreaProperties)
        for (const SplinePath& path : area.paths)
            for (size_t i = 0, n = path.points.size(); i < n; ++i) {
                const Vector2 a = level.offset + path.points[i] * level.scale;
                // The modulo joins the last point back to the first, closing the outline.
                const Vector2 b = level.offset + path.points[(i + 1) % n] * level.scale;
                const float length = glm::length(b - a);
                // Coincident points have no direction, and dividing by their length would put NaN
                // in the mesh.
                if (!(length > 0)) continue;
                // Each segment runs half a width past both ends, so corners close without joins.
                const Vector2 along = (b - a) / length * half;
                // For a = (0, 0), b = (10, 0) and width 2 the quad spans x -1..11 and y -1..1.
                const Vector2 across(-along.y, along.x);
                const uint32_t v = static_cast<uint32_t>(mesh.positions.size());
                for (const Vector2& p : {a - along - across, a - along + across, b + along - across, b + along + across})
                    mesh.positions.emplace_back(p.x, p.y, 0);
                mesh.indices.insert(mesh.indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
            }
    mesh.RecalculateBounds();
    mesh.MarkDirty();
}

}  // namespace ws
