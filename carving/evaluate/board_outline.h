#pragma once
// The region a board still covers, as one set of polygons: every block's paths merged, so the
// seams between blocks vanish and a hole spanning blocks is one hole. What the laser's judge
// compares with the target and what a piece's drawing traces.
#include <polyclipping/clipper.hpp>

#include "carving/board/polygon_data.h"

namespace ws {

// The union of every path of every block (non-zero fill, so a hole's reversed path stays a hole):
// outer polygons and holes in the library's orientation, in no particular order. Empty for a
// board with nothing left, or when the library refused.
ClipperLib::Paths BoardOutline(const PolygonData& board);

// Twice the area a set of polygons covers, in board units²: outer paths count, holes take away.
double OutlineArea(const ClipperLib::Paths& paths);

}  // namespace ws
