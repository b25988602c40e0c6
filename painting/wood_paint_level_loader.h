#pragma once
// The colouring boards (assets/levels/painting/), one file a board, played in the order of the
// file names:
//   {"name": "flowers", "offset": [0, 0], "scale": 1, "woodColor": "#E8C9A0",
//    "areas": [{"name": "petals", "color": "#E85D75", "paths": [[[x, y], ...], ...]}, ...]}
// "offset", "scale" and "woodColor" may be left out. Every outline is a simple polygon of 3 or
// more points (no repeated neighbours, no crossing edges) that lies on the disc board of radius
// `boardRadius` once placed; outlines of either winding are accepted and turned clockwise. A board
// needs at least one area with an outline. A bad file is skipped with one error naming the file
// and the fault; the others still load.
#include <string>
#include <vector>

#include "painting/wood_paint_level_property.h"

namespace ws {

// Reverses `points` when they run counter-clockwise (y up); true when it did.
bool OrientClockwise(std::vector<Vector2>& points);

// Why the board can't be played on a disc of `boardRadius`, or empty when it can.
std::string WoodPaintLevelFault(const WoodPaintLevelProperty& level, float boardRadius);

// Every board of the folder (or the one file) at `path` that can be played.
WoodPaintLevels LoadWoodPaintLevels(const std::string& path, float boardRadius);

}  // namespace ws
