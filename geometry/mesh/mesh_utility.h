#pragma once
// Flat meshes from outlines: the laser's glowing guide line (a closed ribbon) and the faces of
// boards and stencils (filled polygons).
#include <memory>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/render/mesh.h"

namespace ws::MeshUtility {

// Refills `mesh` with a ribbon `width` wide along the closed loop `points` (z = 0): 2n + 2
// vertices, the last pair repeating the first, and 6n indices. The first texture coordinate runs
// along the loop, scaled so that it ends on a whole number (the loop length rounded, halves to
// even), which is written to `totalLength`; the second goes 0 to 1 across. Fewer than 2 points
// leave the mesh empty.
Mesh& CreateLineMeshFromPoints(Mesh& mesh, const std::vector<Vector2>& points, float width,
                               float& totalLength);

// A flat mesh (z = 0) filling every polygon, each given counter-clockwise as the clipping library
// returns outer outlines. Texture coordinates map a `size` centred on the origin onto the unit
// square; normals face a camera looking along +z.
std::shared_ptr<Mesh> CreateMeshSurfaceFromVertices(const std::vector<std::vector<Vector2>>& polygons,
                                                    Vector2 size);
// The same from integer polygons of the clipping library.
std::shared_ptr<Mesh> CreateMeshSurfaceFromPolygons(const ClipperLib::Paths& polygons, Vector2 size);

}  // namespace ws::MeshUtility
