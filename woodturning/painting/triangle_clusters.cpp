#include "woodturning/painting/triangle_clusters.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace ws {

void TriangleClusters::Update(const Mesh& mesh) {
    if (mesh_ == &mesh && revision_ == mesh.revision() && indexCount_ == mesh.indices.size()) return;
    mesh_ = &mesh;
    revision_ = mesh.revision();
    indexCount_ = mesh.indices.size();
    runs_.clear();
    const size_t n = mesh.positions.size();
    const bool hasNormals = mesh.normals.size() == n;
    const size_t count = mesh.indices.size() - mesh.indices.size() % 3;
    const size_t runIndices = 3 * static_cast<size_t>(kRunLength);
    for (size_t first = 0; first < count; first += runIndices) {
        const size_t last = std::min(count, first + runIndices);
        Vector3 lo(1e30f), hi(-1e30f), normalSum(0);
        for (size_t i = first; i < last; ++i) {
            const uint32_t v = mesh.indices[i];
            if (v >= n) continue;
            lo = glm::min(lo, mesh.positions[v]);
            hi = glm::max(hi, mesh.positions[v]);
            if (hasNormals) normalSum += mesh.normals[v];
        }
        Run run;
        run.firstIndex = static_cast<uint32_t>(first);
        run.indexCount = static_cast<uint32_t>(last - first);
        if (lo.x > hi.x) continue;  // no valid corner at all
        run.center = (lo + hi) * 0.5f;
        const float axisLength = glm::length(normalSum);
        if (hasNormals && axisLength > 1e-6f) {
            run.axis = normalSum / axisLength;
            run.spreadCos = 1;
        }
        for (size_t i = first; i < last; ++i) {
            const uint32_t v = mesh.indices[i];
            if (v >= n) continue;
            run.radius = std::max(run.radius, glm::distance(run.center, mesh.positions[v]));
            if (run.spreadCos > -1) {
                const float length = glm::length(mesh.normals[v]);
                // A zero normal faces nothing the shader paints; it does not widen the cone.
                if (length > 1e-6f)
                    run.spreadCos = std::min(run.spreadCos, glm::dot(run.axis, mesh.normals[v]) / length);
            }
        }
        runs_.push_back(run);
    }
}

bool TriangleClusters::MayReach(const Run& run, const Matrix4x4& modelView, const Matrix4x4& projection,
                                Vector4 clamp) {
    const glm::mat3 turn(modelView);
    const float scale = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    const Vector3 center = Vector3(modelView * Vector4(run.center, 1));
    const float radius = run.radius * scale * 1.001f + 1e-5f;

    // Facing: some corner's normal n at p with n . (eye - p) > 0, all in view space. With n within
    // the cone round the axis and p within the sphere, n . (eye - p) is at most |d| cos(max(0,
    // angle(axis, d) - spread)) + radius, d = eye - centre.
    const float minScale = std::min({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    if (run.spreadCos > -1 && minScale > 0.999f * scale) {
        const Vector3 d = -center;
        const float distance = glm::length(d);
        if (distance > radius) {
            const Vector3 axis = glm::normalize(turn * run.axis);
            const float cosAngle = glm::dot(axis, d) / distance;
            const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
            const float spreadSin = std::sqrt(std::max(0.0f, 1 - run.spreadCos * run.spreadCos));
            const float reach =
                cosAngle >= run.spreadCos ? 1.0f : cosAngle * run.spreadCos + sinAngle * spreadSin;
            if (distance * reach + radius <= 0) return false;
        }
    }

    // The square: the sphere's clip coordinates lie within radius times each row's length of the
    // centre's, and dividing by the least and most w bounds where it lands.
    const Vector4 clip = projection * Vector4(center, 1);
    auto rowLength = [&](int row) {
        return glm::length(Vector3(projection[0][row], projection[1][row], projection[2][row]));
    };
    const float wLo = clip.w - radius * rowLength(3), wHi = clip.w + radius * rowLength(3);
    if (wLo <= 1e-6f) return true;  // partly behind the lens: the triangles decide
    for (int axis = 0; axis < 2; ++axis) {
        const float spread = radius * rowLength(axis);
        const float lo = clip[axis] - spread, hi = clip[axis] + spread;
        const float qLo = (lo < 0 ? lo / wLo : lo / wHi) * 0.5f + 0.5f;
        const float qHi = (hi > 0 ? hi / wLo : hi / wHi) * 0.5f + 0.5f;
        if (qHi < clamp[axis] || qLo > clamp[axis + 2]) return false;
    }
    return true;
}

}  // namespace ws
