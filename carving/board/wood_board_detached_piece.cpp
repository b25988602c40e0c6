/*
 * Holds a split-off region as a block grid of its own and redraws it as cuts go on. Initialize
 * fills the grid, hands two shared meshes to the filters and works out the centre once;
 * ExecuteClip then cuts the grid and lets UpdateMesh rewrite the same mesh objects in place.
 */
#include "carving/board/wood_board_detached_piece.h"

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace ws {

void WoodBoardDetachedPiece::Initialize(const std::vector<BlockPolygonData>& blockPolygonDatas) {
    grid_.InitializeEmpty({blockSize, simplifyEpsilonPercent, resolutionX, resolutionY, depth});
    grid_.AddPolygons(blockPolygonDatas);
    faceMesh_ = std::make_shared<Mesh>();
    edgeMesh_ = std::make_shared<Mesh>();
    if (faceMeshFilter) faceMeshFilter->mesh = faceMesh_;
    if (edgeMeshFilter) edgeMeshFilter->mesh = edgeMesh_;
    center = Vector3(0);
    int filled = 0;
    for (const DestructibleBlock& block : grid_.blocks()) {
        if (block.polygons.empty()) continue;
        // With blockSize 3, block (2, 1) adds (7.5, 4.5, 0), the middle of its square. A piece
        // with no filled block keeps a centre of zero.
        center += Vector3((block.x + 0.5f) * blockSize, (block.y + 0.5f) * blockSize, 0);
        ++filled;
    }
    if (filled > 0) center /= static_cast<float>(filled);
    grid_.ClearRebuiltBlocks();
    UpdateMesh();
}

bool WoodBoardDetachedPiece::ExecuteClip(IClip& clip, ClipType type) {
    grid_.SetSimplifyEpsilonPercent(simplifyEpsilonPercent);
    const int before = grid_.geometryVersion();
    bool result = grid_.ExecuteClip(clip, type, /*countVisible=*/false);
    grid_.ClearRebuiltBlocks();
    // The grid's version decides the redraw, not result, which goes to the caller alone.
    if (grid_.geometryVersion() != before) UpdateMesh();
    return result;
}

void WoodBoardDetachedPiece::UpdateMesh() {
    if (!faceMesh_ || !edgeMesh_) return;
    Mesh& face = *faceMesh_;
    grid_.ConcatenateFaces(face.positions, face.normals, face.indices);
    face.RecalculateBounds();
    face.MarkDirty();
    // A piece shows its walls with the blocks' own normals: sharp corners stay sharp as it flies.
    Mesh& edge = *edgeMesh_;
    grid_.ConcatenateWalls(edge.positions, &edge.normals, edge.indices);
    edge.RecalculateBounds();
    edge.MarkDirty();
}

}  // namespace ws
