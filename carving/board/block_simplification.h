#pragma once
// Thins a block's polygon after a cut and finds the stretches of its outline that need a wall. Only
// points well inside the block may go: points on or near a block border stay, so two neighbouring
// blocks keep identical border segments (the region search matches them) and no wall or collider
// ever stands on a seam between blocks.
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/math/math.h"

namespace ws {

// Border bits of a point against the current block bounds; the same values name the direction to a
// neighbour block.
enum BorderBit : int { kBorderLeft = 1, kBorderRight = 2, kBorderDown = 4, kBorderUp = 8 };

using WallPolyline = std::vector<Vector2>;

// The tolerance and the bounds of the block being rebuilt. A value handed to each rebuild rather
// than shared state, so a board and its pieces never see each other's settings.
struct BlockSimplification {
    ClipperLib::cInt epsilon = 0;
    ClipperLib::IntPoint currentLowerPoint;
    ClipperLib::IntPoint currentUpperPoint;

    // trunc(percent / 100 · blockSize · 1,000,000), in single precision.
    static ClipperLib::cInt EpsilonFor(float simplifyEpsilonPercent, float blockSize);

    // The simplified polygon into `out` and its wall polylines (board units) appended to
    // `outEdges`; false, with nothing appended, when the polygon has fewer than 2 points.
    bool Execute(const ClipperLib::Path& inPolygon, ClipperLib::Path& out,
                 std::vector<WallPolyline>& outEdges, int& finalEdgeMask) const;

    int GetMask(const ClipperLib::IntPoint& p) const;
    // More than ε inside all four borders.
    bool PointNotLieOnEdges(const ClipperLib::IntPoint& p) const;
    // Marks (1) the removable inner points of inPolygon[a..b], treated as an open polyline.
    void RamerDouglasPeucker(const ClipperLib::Path& inPolygon, std::vector<char>& mask, int a, int b,
                             int& removeCount) const;
};

}  // namespace ws
