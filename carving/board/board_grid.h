#pragma once
// The destructible board's geometry with no objects, meshes or physics: a grid of blocks, cuts
// by clip shapes, the search for regions that a cut has split apart, snapshots, and the face and
// wall arrays of the whole board. The board component and the detached pieces wrap it; tests and
// benchmarks drive it directly.
#include <cstdint>
#include <vector>

#include "carving/board/clip_shape.h"
#include "carving/board/destructible_block.h"
#include "carving/board/polygon_data.h"

namespace ws {

class Random;

struct BoardGridSettings {
    float blockSize = 3;
    float simplifyEpsilonPercent = 1;
    int resolutionX = 10, resolutionY = 10;
    float depth = 1;
};

// What a split handed over: one list per region that left the board, in region order.
struct BoardSplit {
    std::vector<std::vector<BlockPolygonData>> detached;
    int regionCount = 0;
};

class BoardGrid {
public:
    // A full board: every block one square.
    void Initialize(const BoardGridSettings& settings);
    // A grid of blocks without material (a piece's grid, filled by AddPolygons).
    void InitializeEmpty(const BoardGridSettings& settings);
    // Appends the listed polygons to their blocks and rebuilds those blocks.
    void AddPolygons(const std::vector<BlockPolygonData>& polygons);

    const BoardGridSettings& settings() const { return settings_; }
    // Takes effect from the next cut or restore.
    void SetSimplifyEpsilonPercent(float percent) { settings_.simplifyEpsilonPercent = percent; }
    // Grows with every block rebuild: a cut that left it alone touched nothing.
    int geometryVersion() const { return geometryVersion_; }
    float width() const { return settings_.resolutionX * settings_.blockSize; }
    float height() const { return settings_.resolutionY * settings_.blockSize; }
    ClipperLib::cInt blockSizeScaled() const { return blockSizeScaled_; }
    const std::vector<DestructibleBlock>& blocks() const { return blocks_; }
    int visibleCount() const { return visibleCount_; }
    bool isClear() const { return visibleCount_ == 0; }

    // The block (and the point in it) that decides which region stays after a split. A point off
    // the grid or not a number leaves no block to keep.
    void CalculateCenterBlockIndex(Vector2 centerPos);
    int centerBlockIndex() const { return centerBlockIndex_; }

    // Cuts the blocks the shape may touch; true when some block's polygons changed in number or in
    // vertex count. `countVisible` off for pieces, which do not count emptied blocks.
    bool ExecuteClip(IClip& clip, ClipType type, bool countVisible = true);
    // Cuts every block with one path, without overlap test or region search.
    void ExecuteClip(const ClipperLib::Path& clipVertices, ClipType type);

    // Numbers the connected regions; with two or more, takes every region but the one holding the
    // centre point out of the grid and hands them back. `random` picks among the centre block's
    // polygons when none contains the centre point.
    BoardSplit SplitRegions(Random& random);
    int currentRegionCount() const { return currentRegionCount_; }

    PolygonData GetPolygonData() const;
    void SetPolygonData(const PolygonData& snapshot);
    // Material left, board units².
    double MaterialArea() const;

    // Blocks rebuilt since the last ClearRebuiltBlocks (the board's colliders and meshes follow them).
    const std::vector<int>& rebuiltBlocks() const { return rebuilt_; }
    void ClearRebuiltBlocks();

    // The whole board's arrays, blocks in index order, each block's indices offset by the vertices
    // before it. The vectors are refilled in place.
    void ConcatenateFaces(std::vector<Vector3>& positions, std::vector<Vector3>& normals,
                          std::vector<uint32_t>& indices) const;
    void ConcatenateWalls(std::vector<Vector3>& positions, std::vector<Vector3>* normals,
                          std::vector<uint32_t>& indices) const;

    // Bounds of block (x, y); the outer rim is pushed one block outwards so it gets walls.
    BlockSimplification SimplificationFor(int x, int y) const;

private:
    void RebuildBlock(DestructibleBlock& block, const ClipperLib::Paths& polygons);
    void SearchBlock(int block, int direction);
    void SearchMultiBlock(int block, int direction, int polygon);
    int Neighbour(int block, int direction) const;
    int KeptRegion(Random& random) const;

    BoardGridSettings settings_;
    ClipperLib::cInt blockSizeScaled_ = 0;
    ClipperLib::cInt epsilon_ = 0;
    std::vector<DestructibleBlock> blocks_;
    int visibleCount_ = 0;
    int centerBlockIndex_ = -1;
    Vector2 centerPoint_{0};
    int currentRegionCount_ = 0;
    int geometryVersion_ = 0;
    std::vector<int> rebuilt_;
    std::vector<char> rebuiltFlag_;
    ClipperLib::Paths scratchSubject_, scratchSolution_;
};

// Some edge of a equals some edge of b, either way round, end points compared exactly.
bool IsPolygonPair(const ClipperLib::Path& a, const ClipperLib::Path& b);

}  // namespace ws
