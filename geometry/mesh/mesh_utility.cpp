#include "geometry/mesh/mesh_utility.h"

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/math/mathf.h"
#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/triangle.h"

namespace ws::MeshUtility {

namespace {

constexpr float kMinLength = 0.00001f;
// Corners sharper than about 170 degrees would throw the miter out to infinity; past this the
// ribbon keeps a miter of ten widths.
constexpr float kMinMiterCos = 0.1f;

Vector2 Unit(Vector2 v) {
    float length = glm::length(v);
    return length > kMinLength ? v / length : Vector2(0);
}

}  // namespace

Mesh& CreateLineMeshFromPoints(Mesh& mesh, const std::vector<Vector2>& points, float width,
                               float& totalLength) {
    mesh.Clear();
    totalLength = 0;
    const int n = static_cast<int>(points.size());
    if (n < 2) {
        Log::Warning("A line of " + std::to_string(n) + " points makes no ribbon");
        mesh.MarkDirty();
        return mesh;
    }

    // Lengths along the loop; the texture coordinate of point i is scale * along[i].
    std::vector<float> along(n);
    along[0] = 0;
    for (int i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float loop = along[n - 1] + glm::length(points[n - 1] - points[0]);
    const float rounded = RoundHalfToEven(loop);
    const float scale = loop > kMinLength ? rounded / loop : 0.0f;
    totalLength = loop > kMinLength ? rounded : 0.0f;

    mesh.positions.resize(2 * n + 2);
    std::vector<Vector2>& uv = mesh.uv0();
    uv.resize(2 * n + 2);
    mesh.indices.resize(6 * n);
    for (int i = 0; i < n; ++i) {
        Vector2 p = points[i];
        Vector2 d1 = Unit(p - points[(i - 1 + n) % n]);
        Vector2 d2 = Unit(points[(i + 1) % n] - p);
        Vector2 d = Unit(d1 + d2);
        // A repeated point or a turn straight back leaves no bisector: fall back to the segment
        // that has a direction, squared off.
        if (d == Vector2(0)) d = d1 != Vector2(0) ? d1 : d2;
        float cosHalf = glm::dot(d1 != Vector2(0) ? d1 : d2, d);
        float miter = d == Vector2(0) ? 0.0f : width / std::max(cosHalf, kMinMiterCos);
        Vector2 side = Vector2(d.y, -d.x) * (miter * 0.5f);
        mesh.positions[2 * i] = Vector3(p + side, 0);
        mesh.positions[2 * i + 1] = Vector3(p - side, 0);
        float u = scale * along[i];
        uv[2 * i] = {u, 0};
        uv[2 * i + 1] = {u, 1};
        uint32_t v = 2 * i;
        uint32_t* tri = &mesh.indices[6 * i];
        tri[0] = v, tri[1] = v + 1, tri[2] = v + 2;
        tri[3] = v + 2, tri[4] = v + 1, tri[5] = v + 3;
    }
    mesh.positions[2 * n] = mesh.positions[0];
    mesh.positions[2 * n + 1] = mesh.positions[1];
    uv[2 * n] = {rounded, 0};
    uv[2 * n + 1] = {rounded, 1};
    mesh.RecalculateBounds();
    mesh.MarkDirty();
    return mesh;
}

std::shared_ptr<Mesh> CreateMeshSurfaceFromVertices(const std::vector<std::vector<Vector2>>& polygons,
                                                    Vector2 size) {
    auto mesh = std::make_shared<Mesh>();
    for (const auto& polygon : polygons) {
        const int begin = mesh->vertexCount();
        // Reversed: the clipping library's outer outlines run counter-clockwise, the
        // triangulator takes clockwise ones.
        for (auto it = polygon.rbegin(); it != polygon.rend(); ++it) mesh->positions.emplace_back(*it, 0.0f);
        Triangle::Triangulate(mesh->positions, begin, mesh->vertexCount(), mesh->indices);
    }
    // A size of nothing would divide by zero; such an axis maps to the middle of the texture.
    if (!(size.x > kMinLength) || !(size.y > kMinLength))
        Log::Warning("Flat surface of size " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                     " has no texture extent");
    const Vector2 inverse(size.x > kMinLength ? 1 / size.x : 0, size.y > kMinLength ? 1 / size.y : 0);
    mesh->uv0().reserve(mesh->positions.size());
    for (const Vector3& p : mesh->positions) mesh->uv0().push_back(Vector2(p) * inverse + 0.5f);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> CreateMeshSurfaceFromPolygons(const ClipperLib::Paths& polygons, Vector2 size) {
    std::vector<std::vector<Vector2>> points;
    points.reserve(polygons.size());
    for (const ClipperLib::Path& path : polygons)
        points.push_back(ClipperExtension::ToVector2List(path, false, false));
    return CreateMeshSurfaceFromVertices(points, size);
}

}  // namespace ws::MeshUtility
