/*
 * Merges a board's blocks into one set of polygons and measures such a set, working in the polygon
 * library's scaled integers.
 */
#include "carving/evaluate/board_outline.h"

#include <cmath>

#include "geometry/polygon/clipper_extension.h"

namespace ws {

ClipperLib::Paths BoardOutline(const PolygonData& board) {
    ClipperLib::Paths all;
    for (const ClipperLib::Paths& block : board.data) all.insert(all.end(), block.begin(), block.end());
    ClipperLib::Paths solution;
    if (all.empty()) return solution;
    ClipperExtension::Execute(ClipperLib::ctUnion, all, ClipperLib::Paths{}, solution, ClipperLib::pftNonZero,
                              ClipperLib::pftNonZero, "board outline");
    return solution;
}

double OutlineArea(const ClipperLib::Paths& paths) {
    const double unit = static_cast<double>(ClipperExtension::float2int64);
    double area = 0;
    for (const ClipperLib::Path& path : paths) area += ClipperLib::Area(path);
    // Both coordinates are scaled, hence the division by unit squared. A 10 by 10 outline with a 2
    // by 2 hole gives 2 * (100 - 4) = 192.
    return 2 * area / (unit * unit);
}

}  // namespace ws
