/*
 * Groups a mesh's vertices by position, sums the normals of each group and writes the packed
 * average into a copy of the mesh. CreateOrGetAsNormalMesh looks the source up in one process-wide
 * pool and calls MakeSmoothed only when no usable copy is there. MakeSmoothed packs each average
 * with EncodeUnitVector, and DecodeUnitVector reverses that packing.
 */
#include "geometry/mesh/smooth_mesh_manager.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

namespace ws {

namespace {

constexpr float kMinLength = 0.00001f;

struct Pooled {
    std::weak_ptr<const Mesh> source;  // a freed source's address may come back as another mesh
    std::shared_ptr<Mesh> copy;
};

std::unordered_map<const Mesh*, Pooled>& Pool() {
    static std::unordered_map<const Mesh*, Pooled> pool;
    return pool;
}

// Vertices are grouped by exact position, so the key is the position's bits.
struct PositionKey {
    uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
    size_t operator()(const PositionKey& k) const {
        return (size_t(k.x) * 73856093u) ^ (size_t(k.y) * 19349663u) ^ (size_t(k.z) * 83492791u);
    }
};
PositionKey KeyOf(Vector3 p) {
    p += Vector3(0.0f);  // -0 and +0 are the same place
    PositionKey k;
    std::memcpy(&k.x, &p.x, 4);
    std::memcpy(&k.y, &p.y, 4);
    std::memcpy(&k.z, &p.z, 4);
    return k;
}

std::shared_ptr<Mesh> MakeSmoothed(const Mesh& source) {
    auto copy = std::make_shared<Mesh>();
    copy->positions = source.positions;
    copy->uv0() = source.uv[0];
    copy->indices = source.indices;
    copy->submeshes = source.submeshes;
    copy->topology = source.topology;
    copy->normals = source.normals;
    copy->bounds = source.bounds;

    const size_t n = source.positions.size();
    std::unordered_map<PositionKey, SmoothMeshManager::NormalData, PositionHash> groups;
    groups.reserve(n);
    // Without one normal per vertex the sums stay zero, and the whole copy ends up with kNoNormal.
    const bool hasNormals = source.normals.size() == n;
    for (size_t i = 0; i < n; ++i) {
        SmoothMeshManager::NormalData& g = groups[KeyOf(source.positions[i])];
        g.vertexIndices.push_back(static_cast<int>(i));
        if (hasNormals) g.normal += source.normals[i];
    }
    std::vector<Vector2>& packed = copy->uv[SmoothMeshManager::kNormalUVSet];
    packed.assign(n, SmoothMeshManager::kNoNormal);
    for (auto& [key, g] : groups) {
        float length = glm::length(g.normal);
        // Normals (1, 0, 0), (0, 1, 0) and (0, 0, 1) at a cube corner average to about 0.577 on
        // each axis; opposite normals cancel and give the zero vector.
        Vector3 averaged = length > kMinLength ? g.normal / length : Vector3(0);
        Vector2 e = SmoothMeshManager::EncodeUnitVector(averaged);
        for (int i : g.vertexIndices) packed[i] = e;
    }
    return copy;
}

}  // namespace

std::shared_ptr<Mesh> SmoothMeshManager::CreateOrGetAsNormalMesh(
    const std::shared_ptr<const Mesh>& sourceMesh) {
    if (!sourceMesh) return nullptr;
    Pooled& entry = Pool()[sourceMesh.get()];
    // A new entry has no copy yet and falls through to be built. A hit returns the same shared
    // object, even if the source was edited since.
    if (entry.copy && !entry.source.expired()) return entry.copy;
    entry.source = sourceMesh;
    entry.copy = MakeSmoothed(*sourceMesh);
    return entry.copy;
}

size_t SmoothMeshManager::pooledCount() {
    return Pool().size();
}

Vector2 SmoothMeshManager::EncodeUnitVector(Vector3 n) {
    float l1 = std::abs(n.x) + std::abs(n.y) + std::abs(n.z);
    // Written as a negation so that a NaN length also ends here.
    if (!(l1 > kMinLength)) return kNoNormal;
    n /= l1;
    Vector2 e(n.x, n.y);
    // (0, 0, -1) folds to (1, 1). Testing >= 0 matters: a sign of 0 would give (0, 0), which
    // already stands for +z.
    if (n.z < 0) {
        // The far half folds over the diagonals onto the near one.
        e = (Vector2(1) - glm::abs(Vector2(n.y, n.x))) *
            Vector2(n.x >= 0 ? 1.0f : -1.0f, n.y >= 0 ? 1.0f : -1.0f);
    }
    return e;
}

Vector3 SmoothMeshManager::DecodeUnitVector(Vector2 e) {
    // Packed vectors stay within 1 on both axes, so this limit catches kNoNormal and leaves room
    // for rounding.
    if (std::abs(e.x) > 1.5f || std::abs(e.y) > 1.5f) return Vector3(0);
    Vector3 n(e.x, e.y, 1.0f - std::abs(e.x) - std::abs(e.y));
    if (n.z < 0) {
        // Both results need the old x and y, so neither is overwritten early. (1, 1) gives z = -1
        // and unfolds to (0, 0, -1).
        Vector2 folded = (Vector2(1) - glm::abs(Vector2(n.y, n.x))) *
                         Vector2(n.x >= 0 ? 1.0f : -1.0f, n.y >= 0 ? 1.0f : -1.0f);
        n.x = folded.x;
        n.y = folded.y;
    }
    return glm::normalize(n);
}

}  // namespace ws
