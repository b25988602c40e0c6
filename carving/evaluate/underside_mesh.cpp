/*
 * Builds a new mesh from the face and leaves the face itself unchanged.
 */
#include "carving/evaluate/underside_mesh.h"

#include <utility>

#include "engine/render/mesh.h"

namespace ws {

std::shared_ptr<Mesh> MakeUndersideMesh(const Mesh& face) {
    auto back = std::make_shared<Mesh>();
    back->positions = face.positions;
    back->uv = face.uv;
    back->normals.reserve(face.normals.size());
    for (const Vector3& n : face.normals) back->normals.push_back(-n);
    back->indices = face.indices;
    // Triangle (0, 1, 2) becomes (1, 0, 2); the bound leaves an incomplete last triple untouched.
    for (size_t i = 0; i + 2 < back->indices.size(); i += 3) std::swap(back->indices[i], back->indices[i + 1]);
    back->bounds = face.bounds;
    back->MarkDirty();
    return back;
}

}  // namespace ws
