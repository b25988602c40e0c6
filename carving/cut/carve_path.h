#pragma once
// The road the carving machine takes, worked out from the level's outline alone: in from beyond
// the board's top edge, straight down to where it first meets the outline, then once round the
// whole outline back to that crossing. Path space has the board's centre as its origin.
#include <vector>

#include "core/level/level_property.h"
#include "engine/math/math.h"

namespace ws::CarvePath {

// The larger side of a level's picture spans this many board units.
inline constexpr float kShapeExtent = 27.5f;
// Outline points closer than this to the line of their neighbours are dropped.
inline constexpr float kSimplifyTolerance = 0.035f;
// How far beyond the board's top edge the machine comes in.
inline constexpr float kEntryMargin = 5;

// Board units per outline unit: 0 for a level without a picture size.
float ShapeScale(const LevelProperty& level);

// The outline in path space: scaled, rounded to the clipping grid, reversed, simplified and
// closed (last point = first).
std::vector<Vector2> BuildShapePoints(const LevelProperty& level);

struct Crossing {
    Vector2 point{0};
    int index = 0;  // the outline segment (shapePoints[index - 1], shapePoints[index]); 0 for none
};

// Where the segment from `from` to `to` first meets the closed outline: the crossing nearest to
// `from`, the lowest segment on a tie. No crossing gives (0, 0) and index 0.
Crossing FindIntersection(Vector2 from, Vector2 to, const std::vector<Vector2>& shapePoints);

// The entry point for a board `boardWidth` wide: above the board's top edge, on its middle line.
Vector2 EntryPoint(float boardWidth);

// Entry, crossing, every outline vertex once from the crossing's segment on, crossing again.
std::vector<Vector2> BuildCutPath(const std::vector<Vector2>& shapePoints, float boardWidth);

}  // namespace ws::CarvePath
