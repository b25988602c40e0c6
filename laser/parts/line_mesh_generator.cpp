/*
 * Hands the part's width to the shared line-mesh builder and keeps no result itself.
 */
#include "laser/parts/line_mesh_generator.h"

#include "geometry/mesh/mesh_utility.h"

namespace ws {

void LineMeshGenerator::Construct(Mesh& mesh, const std::vector<Vector2>& points, float& totalLength) const {
    MeshUtility::CreateLineMeshFromPoints(mesh, points, width, totalLength);
}

}  // namespace ws
