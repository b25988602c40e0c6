#pragma once
// The board the carving and laser modes cut: a BoardGrid shown through a face mesh and a wall
// mesh, with edge colliders along every wall for the tools' triggers, and split-off regions
// handed to new detached pieces.
//
// A cut does its geometry and meshes and says what it did; whoever cut then brings the colliders
// in line and makes the pieces, once the cut is over (nothing calls back into the cutter):
//     BoardClipResult cut = board.ExecuteClip(shape, ClipType::Difference);
//     board.SyncColliders();
//     for (WoodBoardDetachedPiece* piece : board.SpawnPieces(cut)) ...
//
// Board space is the board object's local x-y with the origin at the lower-left corner; the
// collider object's local space must be board space too.
#include <array>
#include <memory>
#include <vector>

#include "carving/board/block_collider_proxy_pool.h"
#include "carving/board/board_grid.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"

namespace ws {

class MeshFilter;
class Mesh;
class WoodBoardDetachedPiece;

// What one cut of the board did.
struct BoardClipResult {
    // Some block's polygons changed in number or in vertex count: the cut took material the
    // player feels (what the tools' vibration and progress follow).
    bool changed = false;
    // Blocks whose walls moved, the split's included, in the order rebuilt: their colliders are
    // stale until SyncColliders.
    std::vector<int> rebuiltBlocks;
    // The regions that split off, in region order: each one's polygons, for SpawnPieces.
    std::vector<std::vector<BlockPolygonData>> detached;
};

class DestructibleTerrain : public Component {
public:
    // Scene values.
    MeshFilter* faceMeshFilter = nullptr;
    MeshFilter* edgeMeshFilter = nullptr;
    // Carries the edge colliders; absent or inactive at Initialize, the board has none.
    GameObject* colliderObject = nullptr;
    float blockSize = 3;
    float simplifyEpsilonPercent = 1;
    int resolutionX = 10, resolutionY = 10;
    float depth = 1;
    bool detachable = true;
    // Makes an object with a WoodBoardDetachedPiece; without one, split-off regions vanish.
    Template piecePrefab;

    // Builds the full board. Called once by the step that owns it.
    void Initialize();
    Vector3 GetSize() const;  // (width, height, depth)
    void SetBlockSimplifyEpsilonPercent(float factor) { simplifyEpsilonPercent = factor; }
    // Board units; the point itself decides which region stays after a split.
    void CalculateCenterBlockIndex(Vector2 centerPos);
    bool isClear() const { return grid_.isClear(); }
    // The board object's world x and y: a world point minus this is a board point.
    Vector2 GetPositionOffset() const;

    // Cuts the blocks the shape may touch and, when `detachable`, takes the regions the cut split
    // off out of the board; the meshes follow. Colliders and pieces are the caller's next steps.
    [[nodiscard]] BoardClipResult ExecuteClip(IClip& clip, ClipType type);
    // Brings the colliders of the blocks rebuilt since the last sync in line with their walls.
    void SyncColliders();
    // One piece per split-off region of `cut`, made from piecePrefab where the board lies, in
    // region order; none without a template.
    std::vector<WoodBoardDetachedPiece*> SpawnPieces(const BoardClipResult& cut);
    // Every block with one path, no overlap test, no split; colliders and meshes in line on return.
    void ClipEveryBlock(const ClipperLib::Path& clipVertices, ClipType type);
    void UpdateMesh();
    PolygonData GetPolygonData() const { return grid_.GetPolygonData(); }
    void SetPolygonData(const PolygonData& snapshot);
    // Material left, board units².
    double MaterialArea() const { return grid_.MaterialArea(); }

    // Sets the collider object and makes it go when the board goes (one kept out of the board's
    // hierarchy, so that its local space stays board space wherever the board is placed).
    void AdoptColliderObject(GameObject& object);

    const BoardGrid& grid() const { return grid_; }
    int visibleCount() const { return grid_.visibleCount(); }
    int centerBlockIndex() const { return grid_.centerBlockIndex(); }
    int currentRegionCount() const { return grid_.currentRegionCount(); }
    const std::shared_ptr<Mesh>& faceMesh() const { return faceMesh_; }
    const std::shared_ptr<Mesh>& edgeMesh() const { return edgeMesh_; }
    // Enabled colliders of a block, in wall order (for tests and tools).
    std::vector<EdgeCollider2D*> BlockColliders(int blockIndex) const;
    const BlockColliderProxyPool* colliderProxyPool() const { return pool_.get(); }

protected:
    void OnDestroy() override;

private:
    BoardGrid grid_;
    std::shared_ptr<Mesh> faceMesh_, edgeMesh_;
    std::unique_ptr<BlockColliderProxyPool> pool_;
    struct ColliderSlots {
        std::array<BlockColliderProxy*, DestructibleBlock::maxColliderCount> proxies{};
        int colliderCount = 0;
    };
    std::vector<ColliderSlots> slots_;
    LifeToken ownedColliderObject_;
};

}  // namespace ws
