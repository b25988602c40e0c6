#pragma once
// Copies of meshes whose vertices carry a normal averaged over every vertex at the same place,
// so an outline pushed out along it stays closed at hard edges. The averaged normal goes into
// texture-coordinate set 3, packed into two numbers (see EncodeUnitVector), for the outline shader.
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace ws {

class SmoothMeshManager {
public:
    static constexpr int kNormalUVSet = 3;

    struct NormalData {
        std::vector<int> vertexIndices;
        Vector3 normal{0};  // running sum
    };

    // The smoothed copy of `sourceMesh`, made on the first call and kept for the process.
    static std::shared_ptr<Mesh> CreateOrGetAsNormalMesh(const std::shared_ptr<const Mesh>& sourceMesh);
    // Skinned meshes reach the renderer already baked into plain ones, so they share the pool.
    static std::shared_ptr<Mesh> CreateOrGetAsSkinnedMesh(const std::shared_ptr<const Mesh>& sourceMesh) {
        return CreateOrGetAsNormalMesh(sourceMesh);
    }

    // A unit vector folded onto the octahedron and flattened into [-1, 1]^2; the zero vector
    // (no usable normal) becomes kNoNormal, which the shader reads as "don't push this vertex".
    static Vector2 EncodeUnitVector(Vector3 n);
    static Vector3 DecodeUnitVector(Vector2 e);
    static constexpr Vector2 kNoNormal{4, 4};

    static size_t pooledCount();
};

}  // namespace ws
