// Which material still hangs together after a cut. Blocks meet along their borders: a block of
// one polygon is whole and joins every neighbour it touches, while in a block the cut has split,
// each polygon joins only the neighbour polygons that share one of its border segments exactly
// (the simplifier keeps those segments identical on both sides).
#include <algorithm>

#include "carving/board/board_grid.h"
#include "engine/math/random.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws {

using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace {

constexpr int kDirections[] = {kBorderLeft, kBorderRight, kBorderDown, kBorderUp};

int Opposite(int direction) {
    switch (direction) {
        case kBorderLeft:
            return kBorderRight;
        case kBorderRight:
            return kBorderLeft;
        case kBorderDown:
            return kBorderUp;
        default:
            return kBorderDown;
    }
}

}  // namespace

// True when the two rings have an edge with the same two end points, in either order, since rings
// that wind the same way run along a common border in opposite directions. Overlap is not enough:
// (0,0)-(0,10) does not pair with (0,0)-(0,5).
bool IsPolygonPair(const Path& a, const Path& b) {
    const size_t na = a.size(), nb = b.size();
    if (na < 2 || nb < 2) return false;
    for (size_t i = 0; i < na; ++i) {
        const IntPoint& a0 = a[i];
        const IntPoint& a1 = a[(i + 1) % na];
        for (size_t j = 0; j < nb; ++j) {
            const IntPoint& b0 = b[j];
            const IntPoint& b1 = b[(j + 1) % nb];
            if ((a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0)) return true;
        }
    }
    return false;
}

// Blocks are numbered row by row, so with 10 columns block 23 (x 3, y 2) has 22 and 24 beside it,
// 13 below and 33 above. At the rim of the board the answer is -1.
int BoardGrid::Neighbour(int block, int direction) const {
    const DestructibleBlock& b = blocks_[static_cast<size_t>(block)];
    const int resX = settings_.resolutionX, resY = settings_.resolutionY;
    switch (direction) {
        case kBorderLeft:
            return b.x > 0 ? block - 1 : -1;
        case kBorderRight:
            return b.x + 1 < resX ? block + 1 : -1;
        case kBorderDown:
            return b.y > 0 ? block - resX : -1;
        default:
            return b.y + 1 < resY ? block + resX : -1;
    }
}

// Floods the current region outward from a block with a single polygon. `direction` is the step
// that led here, or -1 at the start of a region. The polygon is numbered before any neighbour is
// visited, which is what ends the recursion where blocks form a loop.
void BoardGrid::SearchBlock(int blockIndex, int direction) {
    DestructibleBlock& block = blocks_[static_cast<size_t>(blockIndex)];
    block.trackedBuffer[0] = currentRegionCount_;
    for (int d : kDirections) {
        if ((block.edgeMasks[0] & d) == 0) continue;
        const int n = Neighbour(blockIndex, d);
        if (n < 0) continue;
        DestructibleBlock& neighbour = blocks_[static_cast<size_t>(n)];
        const int back = Opposite(d);
        // True for the block just come from, or for a neighbour that is empty or split. A single
        // polygon there is already numbered and an empty block has none, so only split blocks go
        // on; their other pieces on this border may still be unreached.
        if (direction == back || neighbour.polygonCount() != 1) {
            if (neighbour.polygonCount() < 2) continue;
            for (int j = 0; j < neighbour.polygonCount(); ++j)
                if (neighbour.trackedBuffer[static_cast<size_t>(j)] == 0 &&
                    (neighbour.edgeMasks[static_cast<size_t>(j)] & back) != 0)
                    SearchMultiBlock(n, d, j);
        } else if (neighbour.trackedBuffer[0] == 0) {
            SearchBlock(n, d);
        }
    }
}

// The same flood from one polygon of a split block. Its siblings are not entered from here: they
// join the region only if a path through other blocks leads back to them.
void BoardGrid::SearchMultiBlock(int blockIndex, int direction, int polygon) {
    DestructibleBlock& block = blocks_[static_cast<size_t>(blockIndex)];
    block.trackedBuffer[static_cast<size_t>(polygon)] = currentRegionCount_;
    for (int d : kDirections) {
        if ((block.edgeMasks[static_cast<size_t>(polygon)] & d) == 0) continue;
        const int n = Neighbour(blockIndex, d);
        if (n < 0) continue;
        DestructibleBlock& neighbour = blocks_[static_cast<size_t>(n)];
        const int back = Opposite(d);
        // Between two split blocks the border bit is tested first, which spares most polygons the
        // edge by edge comparison in IsPolygonPair. A neighbour with a single polygon is joined
        // below without that comparison.
        if (direction == back || neighbour.polygonCount() != 1) {
            if (neighbour.polygonCount() < 2) continue;
            for (int j = 0; j < neighbour.polygonCount(); ++j)
                if (neighbour.trackedBuffer[static_cast<size_t>(j)] == 0 &&
                    (neighbour.edgeMasks[static_cast<size_t>(j)] & back) != 0 &&
                    IsPolygonPair(block.polygons[static_cast<size_t>(polygon)],
                                  neighbour.polygons[static_cast<size_t>(j)]))
                    SearchMultiBlock(n, d, j);
        } else if (neighbour.trackedBuffer[0] == 0) {
            SearchBlock(n, d);
        }
    }
}

// Gives the number of the region that stays on the board. It is 0 when the centre block is out of
// range or has no material left; no region has that number, so the caller then detaches them all.
int BoardGrid::KeptRegion(Random& random) const {
    if (centerBlockIndex_ < 0 || centerBlockIndex_ >= static_cast<int>(blocks_.size())) return 0;
    const DestructibleBlock& block = blocks_[static_cast<size_t>(centerBlockIndex_)];
    if (block.polygons.empty()) return 0;
    // The material under the level's centre point stays; a point in a hole is not in the material.
    const IntPoint point = ClipperExtension::ToVector2i(centerPoint_);
    for (int k = 0; k < block.polygonCount(); ++k) {
        // PointInPolygon gives 1 inside, 0 outside and -1 on the edge. Material counts only when
        // the point is strictly inside, while a hole below also claims a point on its edge.
        if (block.IsHole(k) || ClipperLib::PointInPolygon(point, block.polygons[static_cast<size_t>(k)]) != 1)
            continue;
        bool inHole = false;
        for (int h = 0; h < block.polygonCount() && !inHole; ++h)
            inHole = block.holeOwner[static_cast<size_t>(h)] == k &&
                     ClipperLib::PointInPolygon(point, block.polygons[static_cast<size_t>(h)]) != 0;
        if (!inHole) return block.trackedBuffer[static_cast<size_t>(k)];
    }
    // On an edge, or in a hole: one of the block's polygons, as luck has it.
    return block.trackedBuffer[static_cast<size_t>(random.Range(0, block.polygonCount()))];
}

// Numbers the connected regions from 1, picks the one to keep and takes the others out of the
// blocks. Polygons still at 0 in trackedBuffer are the ones to visit, so the buffers have to be
// reset before the call.
BoardSplit BoardGrid::SplitRegions(Random& random) {
    BoardSplit split;
    currentRegionCount_ = 0;
    for (size_t b = 0; b < blocks_.size(); ++b) {
        DestructibleBlock& block = blocks_[b];
        if (block.polygonCount() == 1) {
            if (block.trackedBuffer[0] == 0 && !block.IsHole(0)) {
                // Raised before the search, which writes this number into each polygon it reaches.
                ++currentRegionCount_;
                SearchBlock(static_cast<int>(b), -1);
            }
        } else {
            for (int k = 0; k < block.polygonCount(); ++k)
                if (block.trackedBuffer[static_cast<size_t>(k)] == 0 && !block.IsHole(k)) {
                    ++currentRegionCount_;
                    SearchMultiBlock(static_cast<int>(b), -1, k);
                }
        }
    }
    // A hole belongs to the material round it.
    for (DestructibleBlock& block : blocks_)
        for (int k = 0; k < block.polygonCount(); ++k)
            if (block.IsHole(k))
                block.trackedBuffer[static_cast<size_t>(k)] =
                    block.trackedBuffer[static_cast<size_t>(block.holeOwner[static_cast<size_t>(k)])];
    split.regionCount = currentRegionCount_;
    // With fewer than two regions nothing comes loose: no block is rebuilt and no random number is
    // drawn.
    if (currentRegionCount_ < 2) return split;

    const int kept = KeptRegion(random);
    std::vector<std::vector<BlockPolygonData>> regions(static_cast<size_t>(currentRegionCount_));
    std::vector<char> losing(blocks_.size(), 0);
    for (DestructibleBlock& block : blocks_) {
        for (int k = 0; k < block.polygonCount(); ++k) {
            const int region = block.trackedBuffer[static_cast<size_t>(k)];
            // Keeps region - 1 below from wrapping round for a polygon without a number.
            if (region < 1) continue;
            if (region != kept) losing[static_cast<size_t>(block.index)] = 1;
            // Holes are copied along with their material, as they carry its region number by now.
            regions[static_cast<size_t>(region - 1)].push_back(
                {block.x, block.y, block.index, block.polygons[static_cast<size_t>(k)]});
        }
    }
    // A block that keeps all it had is rebuilt from the same polygons: leave it be.
    ClipperLib::Paths keptPolygons;
    // Runs after the copying above, since a rebuild refills the block's polygons in place. A block
    // with nothing in the kept region is rebuilt from an empty list.
    for (DestructibleBlock& block : blocks_) {
        if (!losing[static_cast<size_t>(block.index)]) continue;
        keptPolygons.clear();
        for (int k = 0; k < block.polygonCount(); ++k)
            if (block.trackedBuffer[static_cast<size_t>(k)] == kept)
                keptPolygons.push_back(block.polygons[static_cast<size_t>(k)]);
        RebuildBlock(block, keptPolygons);
    }
    // Detached regions keep their numbering order: of three with 2 kept, regions 1 and 3 become
    // entries 0 and 1.
    for (int region = 1; region <= currentRegionCount_; ++region)
        if (region != kept) split.detached.push_back(std::move(regions[static_cast<size_t>(region - 1)]));
    return split;
}

}  // namespace ws
