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
    TurningRings rings;
    BuildMesh(mesh, edge, basePos, width, height, TurningDetail::Full(circumferenceSegmentCount), rings);
}

namespace {

// Moves `count` rows of `rowSize` from row `from` to row `to` of one vertex array.
template <typename T>
void MoveRows(std::vector<T>& a, int from, int to, int count, int rowSize) {
    if (from == to || count <= 0) return;
    const auto first = a.begin() + static_cast<ptrdiff_t>(from) * rowSize;
    const auto last = first + static_cast<ptrdiff_t>(count) * rowSize;
    if (to < from)
        std::copy(first, last, a.begin() + static_cast<ptrdiff_t>(to) * rowSize);
    else
        std::copy_backward(first, last, last + static_cast<ptrdiff_t>(to - from) * rowSize);
}

}  // namespace

void TurningMeshBuilder::BuildMesh(Mesh& mesh, std::span<const Vector2> edge, Vector2 basePos, float width,
                                   float height, const TurningDetail& wanted, TurningRings& state) {
    state.rewritten = 0;
    if (edge.size() < 2) {
        mesh.Clear();
        state.points.clear();
        state.normals.clear();
        return;
    }
    TurningDetail detail = wanted;
    if (detail.segments < kMinSegments) {
        struct TooFewSegments;
        if (Context::Current().FirstTime<TooFewSegments>())
            Log::Warning("Lathe mesh: " + std::to_string(detail.segments) + " segments round the log; using " +
                         std::to_string(kMinSegments));
        detail.segments = kMinSegments;
    }
    const int n = detail.segments;
    const int ring = n + 1;
    const int capVertices = 2 * (n + 2);

    // The rings before and after: a build over the same layout keeps the rings both share at the
    // start and at the end, where the cut did not reach.
    std::vector<Vector2> old = std::move(state.points);
    SelectRings(edge, detail, state.scratch);
    std::swap(state.points, state.scratch);
    state.scratch = std::move(old);
    const std::vector<Vector2>& previous = state.scratch;
    const std::vector<Vector2>& rings = state.points;
    const int m = static_cast<int>(rings.size());
    const int oldCount = static_cast<int>(previous.size());
    const bool sameLayout = oldCount >= 2 && state.detail == detail && state.basePos == basePos &&
                            state.width == width && state.height == height &&
                            mesh.positions.size() == static_cast<size_t>(oldCount) * ring + capVertices &&
                            state.normals.size() == previous.size() && previous[0] == rings[0];
    int prefix = 0, suffix = 0;
    if (sameLayout) {
        const int shared = std::min(m, oldCount);
        while (prefix < shared && rings[prefix] == previous[prefix]) ++prefix;
        while (suffix < shared - prefix && rings[m - 1 - suffix] == previous[oldCount - 1 - suffix]) ++suffix;
        if (prefix == m && m == oldCount) return;  // nothing moved
    }
    state.detail = detail;
    state.basePos = basePos;
    state.width = width;
    state.height = height;

    // Rings whose normal walk can reach a moved ring or a segment that ends at one: those less
    // than kNormalReach along the rings from the last ring kept before the cut or the first
    // after it, and one more.
    int from = 0, to = m;
    if (sameLayout) {
        from = prefix - 1;
        for (float reach = 0; from > 0 && reach < kNormalReach; --from)
            reach += glm::distance(rings[from - 1], rings[from]);
        if (suffix > 0) {
            int last = m - suffix;
            for (float reach = 0; last + 1 < m && reach < kNormalReach; ++last)
                reach += glm::distance(rings[last], rings[last + 1]);
            to = last + 1;
        }
    }

    const SinCosTable& table = SinCosTable::Calculate(n);
    const std::vector<float>& sinTable = table.sinValues();
    const std::vector<float>& cosTable = table.cosValues();
    const float invWidth = SafeInverse(width, "length");
    const float invHeight = SafeInverse(height, "radius");

    const size_t vertexCount = static_cast<size_t>(m) * ring + capVertices;
    const size_t indexCount = 6 * static_cast<size_t>(m) * n;
    // The rings after the cut keep their vertices, moved to where they now start. Sized in place:
    // a rebuild of the same or a smaller log reuses the memory of the last one.
    if (!sameLayout) suffix = 0;
    auto resize = [&](auto& a, size_t size, int rowSize) {
        if (m < oldCount) MoveRows(a, oldCount - suffix, m - suffix, suffix, rowSize);
        a.resize(size);
        if (m > oldCount) MoveRows(a, oldCount - suffix, m - suffix, suffix, rowSize);
    };
    resize(mesh.positions, vertexCount, ring);
    resize(mesh.normals, vertexCount, ring);
    resize(mesh.uv[0], vertexCount, ring);
    resize(mesh.uv[1], vertexCount, ring);
    resize(state.normals, static_cast<size_t>(m), 1);
    if (!sameLayout) {
        mesh.uv[2].clear();
        mesh.uv[3].clear();
        mesh.colors.clear();
        mesh.submeshes.clear();
        mesh.topology = MeshTopology::Triangles;
    }
    mesh.indices.resize(indexCount);

    Vector3* position = mesh.positions.data();
    Vector3* normal = mesh.normals.data();
    Vector2* uv0 = mesh.uv[0].data();
    Vector2* uv1 = mesh.uv[1].data();

    for (int k = from; k < to; ++k) state.normals[k] = EdgeProp(rings, k).baseNormal;
    const float firstX = rings[0].x;
    for (int k = from; k < to; ++k) {
        const Vector2 p = rings[k];
        const float x = p.x - basePos.x;
        // The axis of the profile is y = -basePos.y in edge space, wherever the log is placed.
        const float r = p.y + basePos.y;
        const float u = (p.x - firstX) * invWidth * 0.8f + 0.1f;
        const Vector2 depth(0, r * invHeight);
        // Rotating (b.x, b.y, 0) about the axis to ring angle j gives (b.x, b.y sin, b.y cos): the
        // table's ring rotation, without a quaternion per vertex.
        const Vector2 b = state.normals[k];
        const int row = k * ring;
        for (int j = 0; j < n; ++j) {
            const float s = sinTable[j], c = cosTable[j];
            position[row + j] = {x, r * s, r * c};
            normal[row + j] = {b.x, b.y * s, b.y * c};
            uv0[row + j] = {u, static_cast<float>(j) / n * 0.8f};
            uv1[row + j] = depth;
        }
        // The seam column repeats the first one exactly, with v at the far end of the texture.
        position[row + n] = position[row];
        normal[row + n] = normal[row];
        uv0[row + n] = {u, 0.8f};
        uv1[row + n] = depth;
    }
    state.rewritten = to - from;

    // The quads name their rows, so they change only from where the ring count did.
    if (!sameLayout || m != oldCount) {
        uint32_t* index = mesh.indices.data() + 6 * static_cast<size_t>(std::max(prefix - 1, 0)) * n;
        for (int k = std::max(prefix, 1); k < m; ++k) {
            const uint32_t prev = static_cast<uint32_t>((k - 1) * ring), cur = static_cast<uint32_t>(k * ring);
            for (int j = 0; j < n; ++j) {
                const uint32_t jj = static_cast<uint32_t>(j);
                index[0] = cur + jj, index[1] = cur + jj + 1, index[2] = prev + jj;
                index[3] = prev + jj, index[4] = cur + jj + 1, index[5] = prev + jj + 1;
                index += 6;
            }
        }
    }

    // End caps: a centre on the axis and a rim on the end ring, fanned with opposite windings.
    uint32_t* index = mesh.indices.data() + 6 * static_cast<size_t>(m - 1) * n;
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
    const int capStart = m * ring;
    cap(capStart, 0, rings[0].x - basePos.x, 0.1f, -1, true);
    cap(capStart + n + 2, (m - 1) * ring, rings[m - 1].x - basePos.x, 0.9f, 1, false);

    // The box is known from the profile; no pass over the vertices needed.
    float lo = rings[0].x, hi = rings[0].x, maxRadius = 0;
    for (const Vector2& p : rings) {
        lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        maxRadius = std::max(maxRadius, std::abs(p.y + basePos.y));
    }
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
