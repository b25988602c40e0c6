#pragma once
// One square block of the board: the material left inside it as integer polygons, and the face,
// wall and collider outlines built from them. A block owns its buffers for its whole life and
// refills them in place on every rebuild.
#include <vector>

#include <polyclipping/clipper.hpp>

#include "carving/board/block_simplification.h"
#include "engine/math/math.h"

namespace ws {

class DestructibleBlock {
public:
    // Wall polylines past this many get no collider.
    static constexpr int maxColliderCount = 5;

    int x = 0, y = 0, index = 0;
    // Same length and order after every rebuild.
    ClipperLib::Paths polygons;
    std::vector<int> trackedBuffer;  // region number, 0 = not yet reached
    std::vector<int> edgeMasks;      // OR of the border bits of each polygon's points
    // -1 for material; for a hole (a clockwise ring) the polygon it lies in.
    std::vector<int> holeOwner;

    std::vector<Vector3> faceVertexBuffer, faceNormalBuffer;
    std::vector<int> faceIndexBuffer;
    std::vector<Vector3> edgeVertexBuffer, edgeNormalBuffer;
    std::vector<int> edgeIndexBuffer;
    // Where walls stand and the edge colliders lie, board units.
    std::vector<WallPolyline> wallPolylines;
    // The last rebuild changed the wall polylines (the colliders must follow).
    bool wallsChanged = false;

    int polygonCount() const { return static_cast<int>(polygons.size()); }
    bool IsHole(int k) const { return holeOwner[static_cast<size_t>(k)] >= 0; }
    void ResetTrackedBuffer();
    // `simplification` carries this block's bounds and the tolerance.
    void UpdateGeometry(const ClipperLib::Paths& inPolygons, float depth,
                        const BlockSimplification& simplification);
    void Release();

private:
    void BuildWalls(float depth);
    void BuildFaces();
    void FindHoleOwners();

    std::vector<WallPolyline> previousPolylines_;
};

}  // namespace ws
