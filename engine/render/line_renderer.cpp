/*
 * Builds a ribbon of quads along a list of points and hands it to the render list as one item. The
 * mesh is rebuilt on every collection, so changes to points, widths or colours show up without any
 * notification. Points are brought into world space first, which is why the item carries an
 * identity matrix.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/camera.h"
#include "engine/world.h"

namespace ws {

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

void LineRenderer::BuildMesh(Mesh& mesh, Vector3 facing) const {
    mesh.Clear();
    size_t n = positions.size();
    if (n < 2) return;
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    std::vector<Vector3> pts(n);
    for (size_t i = 0; i < n; ++i)
        pts[i] = useWorldSpace ? positions[i] : Vector3(toWorld * Vector4(positions[i], 1));
    Vector3 normal = alignment == LineAlignment::TransformZ ? transform().forward() : facing;
    size_t count = loop ? n + 1 : n;  // a loop repeats the first point so its texture closes too
    float total = 0;
    std::vector<float> along(count, 0);
    for (size_t i = 1; i < count; ++i) {
        // The modulo brings a loop's extra last point back to point 0, so the closing stretch
        // counts towards the length.
        total += glm::length(pts[i % n] - pts[i - 1]);
        along[i] = total;
    }
    for (size_t i = 0; i < count; ++i) {
        // Neighbours wrap round, so a loop's first and last pairs of vertices coincide; an open
        // line's ends use their one neighbour instead.
        Vector3 prev = pts[(i + n - 1) % n], next = pts[(i + 1) % n], here = pts[i % n];
        if (!loop && i == 0) prev = here;
        if (!loop && i + 1 >= count) next = here;
        Vector3 tangent = next - prev;
        if (glm::length(tangent) < 1e-9f) tangent = Vector3(1, 0, 0);
        Vector3 side = glm::cross(normal, glm::normalize(tangent));
        // A line running straight along the normal has no sideways direction, so a fixed one
        // avoids normalizing zero.
        side = glm::length(side) > 1e-9f ? glm::normalize(side) : Vector3(0, 1, 0);
        float t = total > 0 ? along[i] / total : 0;
        float half = 0.5f * LerpUnclamped(startWidth, endWidth, t);
        Color c = glm::mix(startColor, endColor, t);
        float u = textureMode == LineTextureMode::Stretch ? t : along[i];
        mesh.positions.push_back(here - side * half);
        mesh.positions.push_back(here + side * half);
        mesh.colors.push_back(c);
        mesh.colors.push_back(c);
        mesh.uv[0].push_back({u, 0});
        mesh.uv[0].push_back({u, 1});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1. For i = 1, b is 0 and the quad is 0, 1, 3 and
            // 0, 3, 2.
            uint32_t b = static_cast<uint32_t>((i - 1) * 2);
            mesh.indices.insert(mesh.indices.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
    mesh.RecalculateBounds();
    mesh.MarkDirty();
}

void LineRenderer::CollectDraws(std::vector<RenderItem>& out) {
    if (positions.size() < 2) return;
    Vector3 facing(0, 0, 1);
    if (alignment == LineAlignment::View)
        if (Camera* cam = Camera::main(world())) facing = cam->transform().forward();
    // Must come before the item is made, which takes its centre from the new bounds.
    BuildMesh(*mesh_, facing);
    if (!material) {
        static std::shared_ptr<Material> shared = std::make_shared<Material>("sprite");
        material = shared;
    }
    RenderItem item = MakeItem(*mesh_, *material, 0);
    item.objectToWorld = Matrix4x4(1);  // the strip is built in world space
    item.center = mesh_->bounds.center;
    out.push_back(item);
}

}  // namespace ws
