/*
 * Computes one ring of points and uses it for three separate meshes: two flat caps and the wall
 * between them. The meshes share no vertices, because each needs its own normals at the rim. Awake
 * builds them once from the fields and hands each to its filter if one is set, so later changes to
 * the fields have no effect.
 */
#include "painting/generate_wood_board.h"

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace ws {

WoodBoardMeshes BuildWoodBoardMeshes(int segment, float radius, float height) {
    WoodBoardMeshes m{std::make_shared<Mesh>(), std::make_shared<Mesh>(), std::make_shared<Mesh>()};
    if (segment < 3 || !(radius > 0)) return m;
    const uint32_t n = static_cast<uint32_t>(segment);
    for (uint32_t i = 0; i < n; ++i) {
        // With 12 segments the step is 30 degrees; i = 3 lands at 90 degrees, at (0, 0, radius)
        // with texture coordinates (0.5, 1).
        const float theta = 360.0f / static_cast<float>(segment) * static_cast<float>(i) * kDeg2Rad;
        const float c = std::cos(theta), s = std::sin(theta);
        const Vector2 uv(c * 0.5f + 0.5f, s * 0.5f + 0.5f);
        const Vector3 top(c * radius, 0, s * radius), bottom(c * radius, -height, s * radius);
        m.front->positions.push_back(top);
        m.front->normals.emplace_back(0, 1, 0);
        m.front->uv0().push_back(uv);
        m.back->positions.push_back(bottom);
        m.back->normals.emplace_back(0, -1, 0);
        m.back->uv0().push_back(uv);
        // Top goes in before bottom, so point i owns edge vertices 2i and 2i + 1, which the index
        // loop below relies on.
        for (const Vector3& p : {top, bottom}) {
            m.edge->positions.push_back(p);
            m.edge->normals.emplace_back(c, 0, s);
            m.edge->uv0().push_back(uv);
        }
    }
    for (uint32_t k = 2; k < n; ++k) {
        // Both caps are fans from vertex 0. Their opposite orders turn the front's triangles up
        // and the back's down, matching the normals.
        m.front->indices.insert(m.front->indices.end(), {0, k, k - 1});
        m.back->indices.insert(m.back->indices.end(), {0, k - 1, k});
    }
    for (uint32_t i = 0; i < n; ++i) {
        // The last pair wraps round to the first.
        const uint32_t a = 2 * i, b = 2 * i + 1, c = 2 * ((i + 1) % n), d = 2 * ((i + 1) % n) + 1;
        // For 12 segments the last quad uses a = 22, b = 23, c = 0 and d = 1.
        m.edge->indices.insert(m.edge->indices.end(), {a, c, b, d, b, c});
    }
    for (const auto& mesh : {m.front, m.back, m.edge}) {
        mesh->RecalculateBounds();
        mesh->MarkDirty();
    }
    return m;
}

void GenerateWoodBoard::Awake() {
    WoodBoardMeshes meshes = BuildWoodBoardMeshes(segment, radius, height);
    if (frontMeshFilter) frontMeshFilter->mesh = meshes.front;
    if (backMeshFilter) backMeshFilter->mesh = meshes.back;
    if (edgeMeshFilter) edgeMeshFilter->mesh = meshes.edge;
}

}  // namespace ws
