#pragma once
// The back of a board: its face mesh seen from behind, so that a board turned over shows wood and
// not the inside of its walls.
#include <memory>

namespace ws {

class Mesh;

// The face's positions and texture coordinates, its normals negated and every triangle's winding
// reversed (the first two indices swapped).
std::shared_ptr<Mesh> MakeUndersideMesh(const Mesh& face);

}  // namespace ws
