#pragma once
// A region that a cut split off the board: its own grid with the same block values, laid over the
// board where it was, cut with the board until the step lifts it away. It has no colliders.
#include <memory>
#include <vector>

#include "carving/board/board_grid.h"
#include "engine/component.h"

namespace ws {

class Mesh;
class MeshFilter;

class WoodBoardDetachedPiece : public Component {
public:
    MeshFilter* faceMeshFilter = nullptr;
    MeshFilter* edgeMeshFilter = nullptr;
    float blockSize = 3;
    float simplifyEpsilonPercent = 1;
    int resolutionX = 10, resolutionY = 10;
    float depth = 1;
    // Mean centre of its non-empty blocks, board space.
    Vector3 center{0};

    void Initialize(const std::vector<BlockPolygonData>& blockPolygonDatas);
    // True when some block's polygons changed in number or in vertex count.
    bool ExecuteClip(IClip& clip, ClipType type);
    void UpdateMesh();

    const BoardGrid& grid() const { return grid_; }
    const std::shared_ptr<Mesh>& faceMesh() const { return faceMesh_; }
    const std::shared_ptr<Mesh>& edgeMesh() const { return edgeMesh_; }

private:
    BoardGrid grid_;
    std::shared_ptr<Mesh> faceMesh_, edgeMesh_;
};

}  // namespace ws
