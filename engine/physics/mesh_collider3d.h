#pragma once
// Ray casts against one triangle mesh kept in its object's local space: the spray gun aims at the
// turned log through this every frame, so a cast allocates nothing and costs one pass over the
// triangles after a bounding-box test. The mesh is replaced in place whenever it is rebuilt.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace ws {

class MeshCollider3D;

struct RaycastHit3D {
    Vector3 point{0};
    Vector3 normal{0};  // of the face, unit length, in world space
    float distance = 0;
    int triangleIndex = -1;
    Vector3 barycentricCoordinate{0};  // weights of the triangle's three corners
    Vector2 textureCoord{0};           // interpolated; zero when the mesh has no uvs
    MeshCollider3D* collider = nullptr;
};

class MeshCollider3D : public Component {
public:
    // Faces are hit from the front only (wound clockwise as the ray sees them) unless this is set.
    bool hitBackFaces = false;

    // Copies the mesh, reusing the storage of the last one. Indices come in threes; `uvs` is empty
    // or one per position. A mesh that breaks this is logged and left out (nothing is hit).
    void SetMesh(std::span<const Vector3> positions, std::span<const uint32_t> indices,
                 std::span<const Vector2> uvs = {});
    void ClearMesh();

    // Nearest hit within `maxDistance` of a ray in world space (its direction need not be unit).
    std::optional<RaycastHit3D> Raycast(const Ray& ray, float maxDistance) const;

    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Vector2>& uvs() const { return uvs_; }
    // Local-space box around the positions.
    const Bounds& localBounds() const { return localBounds_; }

private:
    std::vector<Vector3> positions_;
    std::vector<uint32_t> indices_;
    std::vector<Vector2> uvs_;
    Bounds localBounds_;
    bool warned_ = false;
};

}  // namespace ws
