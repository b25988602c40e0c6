/*
 * Turns a profile edge into the triangles the aiming ray is tested against. InflateRaycastEdge
 * thins the edge and pushes it outward, then BuildMeshForRaycast sweeps the result round the x
 * axis into half rings and closes both ends with discs. Both expect the points to run toward
 * larger x, which is what makes the computed normals point away from the axis.
 */
#include "woodturning/spray/spray_proxy_mesh.h"

#include <algorithm>
#include <cmath>

#include "geometry/polygon/math_extension.h"
#include "geometry/polygon/sin_cos_table.h"

namespace ws {

std::vector<Vector2> InflateRaycastEdge(std::span<const Vector2> edgePoints) {
    std::vector<Vector2> s(edgePoints.begin(), edgePoints.end());
    MathExtension::Simplify(s, SprayProxyShape::kSimplifyTolerance);
    const size_t m = s.size();
    std::vector<Vector2> p(s);
    if (m < 3) return p;
    const Vector2 up(0, SprayProxyShape::kInflation);
    p[1] = s[1] + up;
    p[m - 2] = s[m - 2] + up;
    // Runs from 2 to m - 3, so the ends and their neighbours keep the values set above; with m = 5
    // only point 2 moves here.
    for (size_t i = 2; i + 3 <= m; ++i) {
        const Vector2 d = s[i + 1] - s[i - 1];
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // The tangent runs from the previous point to the next. When those two coincide it becomes
        // zero, and the point stays put instead of turning into NaN.
        const Vector2 t = length > 0.00001f ? d / length : Vector2(0);
        // A quarter turn to the left: a tangent of (1, 0) gives the normal (0, 1), away from the
        // axis.
        p[i] = s[i] + SprayProxyShape::kInflation * Vector2(-t.y, t.x);
    }
    return p;
}

bool BuildMeshForRaycast(RaycastProxyMesh& mesh, std::span<const Vector2> edgePoints, Vector2 basePos,
                         int n) {
    const std::vector<Vector2> p = InflateRaycastEdge(edgePoints);
    const size_t m = p.size();
    if (m <= 1) return false;
    // An odd count goes up by one, so half a turn is a whole number of segments: 7 becomes 8, 18
    // stays, 3 becomes 4.
    n = std::max(4, n + (n & 1));
    const SinCosTable& table = SinCosTable::Calculate(n);
    const std::vector<float>& sinValues = table.sinValues();
    const std::vector<float>& cosValues = table.cosValues();

    mesh.positions.clear();
    mesh.indices.clear();
    const uint32_t half = static_cast<uint32_t>(n / 2);
    // Half a turn has one more vertex than it has segments: n = 18 gives 9 segments and 10
    // vertices, and ring j starts at index 10j.
    const uint32_t ring = half + 1;
    for (size_t j = 0; j < m; ++j) {
        const float x = p[j].x - basePos.x, r = p[j].y - basePos.y;
        for (uint32_t k = 0; k <= half; ++k)
            mesh.positions.emplace_back(x, r * sinValues[k], r * cosValues[k]);
        if (j == 0) continue;
        const uint32_t now = static_cast<uint32_t>(j) * ring, before = now - ring;
        for (uint32_t k = 0; k < half; ++k)
            mesh.indices.insert(mesh.indices.end(),
                                {now + k, now + k + 1, before + k, before + k, now + k + 1, before + k + 1});
    }
    // The end discs, wound so each faces away from the piece.
    auto cap = [&](Vector2 at, bool start) {
        const float x = at.x - basePos.x, r = at.y - basePos.y;
        // Read before the centre is added, so it is the centre's own index; the rim follows it.
        const uint32_t centre = static_cast<uint32_t>(mesh.positions.size());
        mesh.positions.emplace_back(x, 0, 0);
        const uint32_t count = static_cast<uint32_t>(n);
        for (uint32_t k = 0; k < count; ++k)
            mesh.positions.emplace_back(x, r * sinValues[k], r * cosValues[k]);
        for (uint32_t k = 0; k < count; ++k) {
            // The modulo closes the disc: with 18 rim points the last triangle joins rim 17 to rim
            // 0.
            const uint32_t a = centre + 1 + k, b = centre + 1 + (k + 1) % count;
            if (start)
                mesh.indices.insert(mesh.indices.end(), {centre, a, b});
            else
                mesh.indices.insert(mesh.indices.end(), {centre, b, a});
        }
    };
    cap(p.front(), true);
    cap(p.back(), false);
    return true;
}

}  // namespace ws
