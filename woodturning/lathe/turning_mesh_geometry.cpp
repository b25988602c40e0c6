// The meshes of the lathe as pure geometry, apart from the components: the flying pieces and the
// kept products build theirs from an edge alone.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/context.h"
#include "engine/log.h"
#include "engine/render/mesh.h"
#include "geometry/polygon/sin_cos_table.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/turning_mesh_projection_builder.h"

namespace ws {

namespace {

constexpr float kMinLength = 0.00001f;
// A ring needs three sides to enclose anything.
constexpr int kMinSegments = 3;

Vector2 Cross(Vector2 v) {
    return {-v.y, v.x};
}

// 1 / v, or 0 for a size that cannot divide (the coordinate then stays at its base).
float SafeInverse(float v, const char* what) {
    if (v > kMinLength) return 1.0f / v;
    struct FlatBlank;
    if (Context::Current().FirstTime<FlatBlank>())
        Log::Warning(std::string("Lathe mesh: blank log ") + what + " is not positive; texture flat");
    return 0.0f;
}

// Arc-length weight of the part of a segment that lies `near` .. `near + length` from the point,
// under a tent that falls from 1 at the point to 0 at kNormalReach.
float TentWeight(float near, float length) {
    if (near >= TurningMeshBuilder::kNormalReach) return 0;
    const float far = std::min(near + length, TurningMeshBuilder::kNormalReach);
    return (far - near) - (far * far - near * near) / (2 * TurningMeshBuilder::kNormalReach);
}

}  // namespace

EdgeVertexProp TurningMeshBuilder::EdgeProp(std::span<const Vector2> edge, int k) {
    const int m = static_cast<int>(edge.size());
    EdgeVertexProp prop;
    prop.edgeIndex = k;
    if (m < 2 || k < 0 || k >= m) return prop;
    // Each chisel pass leaves the edge a little kinked, and a normal from the two nearest segments
    // alone shows every kink as a streak round the log. Averaging the segments' normals over a
    // short stretch of edge smooths them away; a turn sharper than a crease stops the walk, so
    // the corner of a bead stays crisp instead of being shaded round.
    const float creaseCos = std::cos(kCreaseAngle * kDeg2Rad);
    Vector2 sum(0);
    for (int side : {-1, 1}) {
        float travelled = 0;
        Vector2 seed(0);
        for (int i = k; travelled < kNormalReach; i += side) {
            const int a = side < 0 ? i - 1 : i, b = a + 1;
            if (a < 0 || b >= m) break;
            const Vector2 step = edge[b] - edge[a];
            const float length = glm::length(step);
            if (length <= kMinLength) continue;  // doubled points say nothing about the slope
            const Vector2 direction = step / length;
            if (seed == Vector2(0))
                seed = direction;
            else if (glm::dot(seed, direction) < creaseCos)
                break;
            sum += Cross(direction) * TentWeight(travelled, length);
            travelled += length;
        }
    }
    const float length = glm::length(sum);
    prop.baseNormal = length > kMinLength ? sum / length : Vector2(0);
    return prop;
}

void TurningMeshBuilder::BuildMesh(Mesh& mesh, std::span<const Vector2> edge, Vector2 basePos, float width,
                                   float height, int circumferenceSegmentCount) {
    const int m = static_cast<int>(edge.size());
    if (m < 2) {
        mesh.Clear();
        return;
    }
    int n = circumferenceSegmentCount;
    if (n < kMinSegments) {
        struct TooFewSegments;
        if (Context::Current().FirstTime<TooFewSegments>())
            Log::Warning("Lathe mesh: " + std::to_string(n) + " segments round the log; using " +
                         std::to_string(kMinSegments));
        n = kMinSegments;
    }
    const SinCosTable& table = SinCosTable::Calculate(n);
    const std::vector<float>& sinTable = table.sinValues();
    const std::vector<float>& cosTable = table.cosValues();
    const float invWidth = SafeInverse(width, "length");
    const float invHeight = SafeInverse(height, "radius");

    const int ring = n + 1;
    const int capStart = m * ring;
    const size_t vertexCount = static_cast<size_t>(m) * ring + 2 * static_cast<size_t>(n + 2);
    // Sized in place: a rebuild of the same or a smaller log reuses the memory of the last one.
    mesh.positions.resize(vertexCount);
    mesh.normals.resize(vertexCount);
    mesh.uv[0].resize(vertexCount);
    mesh.uv[1].resize(vertexCount);
    mesh.uv[2].clear();
    mesh.uv[3].clear();
    mesh.colors.clear();
    mesh.submeshes.clear();
    mesh.topology = MeshTopology::Triangles;
    mesh.indices.resize(6 * static_cast<size_t>(m) * n);

    Vector3* position = mesh.positions.data();
    Vector3* normal = mesh.normals.data();
    Vector2* uv0 = mesh.uv[0].data();
    Vector2* uv1 = mesh.uv[1].data();
    uint32_t* index = mesh.indices.data();

    const float firstX = edge[0].x;
    float maxRadius = 0;
    for (int k = 0; k < m; ++k) {
        const Vector2 p = edge[k];
        const float x = p.x - basePos.x;
        // The axis of the profile is y = -basePos.y in edge space, wherever the log is placed.
        const float r = p.y + basePos.y;
        maxRadius = std::max(maxRadius, std::abs(r));
        const float u = (p.x - firstX) * invWidth * 0.8f + 0.1f;
        const Vector2 depth(0, r * invHeight);

        // Rotating (b.x, b.y, 0) about the axis to ring angle j gives (b.x, b.y sin, b.y cos): the
        // table's ring rotation, without a quaternion per vertex.
        const Vector2 b = EdgeProp(edge, k).baseNormal;

        const int row = k * ring;
        for (int j = 0; j < n; ++j) {
            const float s = sinTable[j], c = cosTable[j];
            position[row + j] = {x, r * s, r * c};
            normal[row + j] = {b.x, b.y * s, b.y * c};
            // v depends on j alone: the first ring works it out, the others copy it.
            uv0[row + j] = {u, k == 0 ? static_cast<float>(j) / n * 0.8f : uv0[j].y};
            uv1[row + j] = depth;
        }
        // The seam column repeats the first one exactly, with v at the far end of the texture.
        position[row + n] = position[row];
        normal[row + n] = normal[row];
        uv0[row + n] = {u, 0.8f};
        uv1[row + n] = depth;

        if (k == 0) continue;
        const uint32_t prev = static_cast<uint32_t>(row - ring), cur = static_cast<uint32_t>(row);
        for (int j = 0; j < n; ++j) {
            const uint32_t jj = static_cast<uint32_t>(j);
            index[0] = cur + jj, index[1] = cur + jj + 1, index[2] = prev + jj;
            index[3] = prev + jj, index[4] = cur + jj + 1, index[5] = prev + jj + 1;
            index += 6;
        }
    }

    // End caps: a centre on the axis and a rim on the end ring, fanned with opposite windings.
    auto cap = [&](int start, int ringRow, float axisX, float centerU, float facing, bool leftWinding) {
        const Vector3 capNormal(facing, 0, 0);
        position[start] = {axisX, 0, 0};
        normal[start] = capNormal;
        uv0[start] = {centerU, 0.9f};
        uv1[start] = Vector2(0);
        for (int j = 0; j <= n; ++j) {
            const int v = start + 1 + j;
            position[v] = position[ringRow + j];
            normal[v] = capNormal;
            uv0[v] = {centerU + 0.09f * cosTable[j], 0.9f + 0.09f * sinTable[j]};
            uv1[v] = Vector2(0);
        }
        const uint32_t c = static_cast<uint32_t>(start);
        for (uint32_t j = 0; j < static_cast<uint32_t>(n); ++j) {
            index[0] = c;
            index[1] = leftWinding ? c + 1 + j : c + 2 + j;
            index[2] = leftWinding ? c + 2 + j : c + 1 + j;
            index += 3;
        }
    };
    cap(capStart, 0, edge[0].x - basePos.x, 0.1f, -1, true);
    cap(capStart + n + 2, (m - 1) * ring, edge[m - 1].x - basePos.x, 0.9f, 1, false);

    // The box is known from the profile; no pass over the vertices needed.
    float lo = std::min(edge[0].x, edge[m - 1].x), hi = std::max(edge[0].x, edge[m - 1].x);
    for (const Vector2& p : edge) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    mesh.bounds.SetMinMax({lo - basePos.x, -maxRadius, -maxRadius}, {hi - basePos.x, maxRadius, maxRadius});
    mesh.MarkDirty();
}

void TurningMeshProjectionBuilder::BuildProjection(Mesh& mesh, std::span<const Vector2> edge,
                                                   Vector2 logPosition) {
    mesh.Clear();
    const int m = static_cast<int>(edge.size());
    if (m < 2) return;
    mesh.positions.resize(2 * static_cast<size_t>(m));
    mesh.indices.resize(6 * static_cast<size_t>(m - 1));
    float lo = edge[0].x, hi = edge[0].x, maxRadius = 0;
    for (int k = 0; k < m; ++k) {
        const float x = edge[k].x - logPosition.x;
        // Measured from the profile's own axis, so a log placed off its origin keeps its size.
        const float r = edge[k].y + logPosition.y;
        mesh.positions[2 * k] = {x, r, 0};
        mesh.positions[2 * k + 1] = {x, -r, 0};
        lo = std::min(lo, x), hi = std::max(hi, x), maxRadius = std::max(maxRadius, std::abs(r));
        if (k == 0) continue;
        const uint32_t v = 2 * static_cast<uint32_t>(k);
        uint32_t* tri = &mesh.indices[6 * static_cast<size_t>(k - 1)];
        tri[0] = v - 2, tri[1] = v, tri[2] = v - 1;
        tri[3] = v - 1, tri[4] = v, tri[5] = v + 1;
    }
    mesh.bounds.SetMinMax({lo, -maxRadius, 0}, {hi, maxRadius, 0});
    mesh.MarkDirty();
}

}  // namespace ws
