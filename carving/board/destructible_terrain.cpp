/*
 * Puts the grid's polygons on screen and into the physics. A cut changes the grid first, then both
 * meshes are refilled in full, while colliders are brought up to date block by block from the
 * grid's list of rebuilt blocks. That list is the link between the two halves: a cut leaves it
 * filled, and SyncColliders uses it and empties it. Initialize has to run before any cut, since it
 * creates the grid's blocks, the meshes and the collider slots.
 */
#include "carving/board/destructible_terrain.h"

#include <box2d/box2d.h>

#include "carving/board/wood_board_detached_piece.h"
#include "engine/game_object.h"
#include "engine/math/random.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace ws {

void DestructibleTerrain::Initialize() {
    grid_.Initialize({blockSize, simplifyEpsilonPercent, resolutionX, resolutionY, depth});
    faceMesh_ = std::make_shared<Mesh>();
    edgeMesh_ = std::make_shared<Mesh>();
    if (faceMeshFilter) faceMeshFilter->mesh = faceMesh_;
    if (edgeMeshFilter) edgeMeshFilter->mesh = edgeMesh_;
    // Slots are looked up by block index, so there must be one entry for each grid block.
    slots_.assign(grid_.blocks().size(), ColliderSlots{});
    pool_.reset();
    if (colliderObject && colliderObject->activeInHierarchy()) {
        pool_ = std::make_unique<BlockColliderProxyPool>(*colliderObject);
        pool_->PreAllocate(static_cast<int>(grid_.blocks().size()));
    }
    SyncColliders();
    UpdateMesh();
}

// Read from the settings rather than the grid: 10 blocks of 3 units each way at depth 1 give (30,
// 30, 1).
Vector3 DestructibleTerrain::GetSize() const {
    return {resolutionX * blockSize, resolutionY * blockSize, depth};
}

void DestructibleTerrain::CalculateCenterBlockIndex(Vector2 centerPos) {
    grid_.CalculateCenterBlockIndex(centerPos);
}

// Takes out translation only, so the subtraction yields a board point only while the board is
// neither rotated nor scaled in the world.
Vector2 DestructibleTerrain::GetPositionOffset() const {
    Vector3 p = transform().position();
    return {p.x, p.y};
}

BoardClipResult DestructibleTerrain::ExecuteClip(IClip& clip, ClipType type) {
    // Passed on at every cut, so a tolerance changed after Initialize takes effect from the next
    // one.
    grid_.SetSimplifyEpsilonPercent(simplifyEpsilonPercent);
    const int before = grid_.geometryVersion();
    BoardClipResult result;
    result.changed = grid_.ExecuteClip(clip, type);
    // A shape that missed every block leaves meshes, colliders and regions as they were.
    if (grid_.geometryVersion() == before) return result;
    if (detachable) result.detached = grid_.SplitRegions(Random::Default()).detached;
    // Copied after the split, so that blocks the split rebuilt are in it, and before SyncColliders
    // empties the grid's list.
    result.rebuiltBlocks = grid_.rebuiltBlocks();
    UpdateMesh();
    return result;
}

void DestructibleTerrain::ClipEveryBlock(const ClipperLib::Path& clipVertices, ClipType type) {
    grid_.ExecuteClip(clipVertices, type);
    SyncColliders();
    UpdateMesh();
}

std::vector<WoodBoardDetachedPiece*> DestructibleTerrain::SpawnPieces(const BoardClipResult& cut) {
    std::vector<WoodBoardDetachedPiece*> pieces;
    if (!piecePrefab) return pieces;
    // Pieces become siblings of the board: the template copies the board's local placement, which
    // gives the same world placement only under the same parent.
    Transform* parent = transform().parent();
    for (const auto& region : cut.detached) {
        GameObject& object = world().Instantiate(piecePrefab, parent);
        object.SetActive(true);
        auto* piece = object.GetComponent<WoodBoardDetachedPiece>();
        // An object without the component adds no entry, so the returned list can be shorter than
        // the list of regions.
        if (!piece) continue;
        piece->Initialize(region);
        pieces.push_back(piece);
    }
    return pieces;
}

void DestructibleTerrain::SetPolygonData(const PolygonData& snapshot) {
    grid_.SetPolygonData(snapshot);
    SyncColliders();
    UpdateMesh();
}

void DestructibleTerrain::UpdateMesh() {
    if (!faceMesh_ || !edgeMesh_) return;
    Mesh& face = *faceMesh_;
    grid_.ConcatenateFaces(face.positions, face.normals, face.indices);
    face.RecalculateBounds();
    face.MarkDirty();
    Mesh& edge = *edgeMesh_;
    // No wall normals are requested from the grid; they are computed from the triangles just
    // below.
    grid_.ConcatenateWalls(edge.positions, nullptr, edge.indices);
    edge.RecalculateNormals();
    edge.RecalculateBounds();
    edge.MarkDirty();
}

namespace {

// Measures from the first point, not end to end, so a closed loop still counts as long. An empty
// polyline has no length.
bool HasLength(const WallPolyline& polyline) {
    for (const Vector2& p : polyline)
        if (glm::distance(p, polyline.front()) > 2 * b2_linearSlop) return true;  // past the weld
    return false;
}

}  // namespace

void DestructibleTerrain::SyncColliders() {
    if (!pool_) {
        grid_.ClearRebuiltBlocks();
        return;
    }
    // Only blocks whose walls moved: an unchanged block keeps its colliders, untouched, so their
    // fixtures are not rebuilt and the tools' triggers see no exit and enter.
    std::vector<const WallPolyline*> solid;
    for (int index : grid_.rebuiltBlocks()) {
        const DestructibleBlock& block = grid_.blocks()[static_cast<size_t>(index)];
        ColliderSlots& slots = slots_[static_cast<size_t>(index)];
        // A sliver of wall shorter than the physics' slop makes no edge: it gets no collider
        // (it would only build nothing, and say so, at every cut).
        solid.clear();
        for (const WallPolyline& polyline : block.wallPolylines)
            if (HasLength(polyline)) solid.push_back(&polyline);
        // With seven usable polylines only the first five get colliders; with two, both do.
        const int wanted = std::min(DestructibleBlock::maxColliderCount, static_cast<int>(solid.size()));
        for (int k = 0; k < wanted; ++k) {
            BlockColliderProxy*& proxy = slots.proxies[static_cast<size_t>(k)];
            if (!proxy) proxy = pool_->Allocate();
            const WallPolyline& points = *solid[static_cast<size_t>(k)];
            // Setting equal points again would rebuild the fixtures for nothing.
            if (proxy->collider->points() != points) proxy->collider->SetPoints(points);
        }
        // Returns proxies the block no longer needs: going from 3 walls to 1 keeps slot 0 and
        // frees slots 1 and 2. Clearing the slot keeps a pooled proxy from being used by two
        // blocks.
        for (int k = wanted; k < slots.colliderCount; ++k) {
            BlockColliderProxy*& proxy = slots.proxies[static_cast<size_t>(k)];
            if (proxy) pool_->Retrieve(*proxy);
            proxy = nullptr;
        }
        slots.colliderCount = wanted;
    }
    grid_.ClearRebuiltBlocks();
}

std::vector<EdgeCollider2D*> DestructibleTerrain::BlockColliders(int blockIndex) const {
    std::vector<EdgeCollider2D*> out;
    if (blockIndex < 0 || blockIndex >= static_cast<int>(slots_.size())) return out;
    const ColliderSlots& slots = slots_[static_cast<size_t>(blockIndex)];
    for (int k = 0; k < slots.colliderCount; ++k)
        out.push_back(slots.proxies[static_cast<size_t>(k)]->collider);
    return out;
}

void DestructibleTerrain::AdoptColliderObject(GameObject& object) {
    colliderObject = &object;
    ownedColliderObject_ = object.lifeToken();
}

void DestructibleTerrain::OnDestroy() {
    // The token is checked before the raw pointer is followed, as the collider object may have
    // been destroyed first. An object assigned directly to colliderObject has no token here and is
    // left alone.
    if (IsAlive(ownedColliderObject_) && colliderObject) world().Destroy(*colliderObject);
    colliderObject = nullptr;
    grid_ = BoardGrid();
    pool_.reset();
    slots_.clear();
}

}  // namespace ws
