#pragma once
// Copies of a board's material, taken out of the board: one polygon of one block (what a split-off
// piece is made of), and a snapshot of every block (what a reset or the judge reads).
#include <vector>

#include <polyclipping/clipper.hpp>

namespace ws {

struct BlockPolygonData {
    int x = 0, y = 0, index = 0;
    ClipperLib::Path polygon;
};

// One entry per block, in block order (row by row from the bottom).
struct PolygonData {
    std::vector<ClipperLib::Paths> data;
};

}  // namespace ws
