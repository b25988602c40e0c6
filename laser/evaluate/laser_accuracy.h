#pragma once
// How close a laser cut came to the level's shape: the area where the board that is left and the
// target outline disagree, turned into a score from 0 to 100 with a small random floor, so a
// piece that at least came off the board never scores nothing.
#include "carving/board/polygon_data.h"
#include "core/level/level_property.h"
#include "engine/math/math.h"

namespace ws {

class Random;

namespace LaserAccuracy {

// In MathExtension::Area's units (twice board units²): up to kPerfectError scores 100, from
// kPerfectError + kErrorSpan on only the floor.
constexpr float kPerfectError = 50;
constexpr float kErrorSpan = 400;
constexpr float kFloorMin = 5, kFloorMax = 12;
constexpr float kShapeSpan = 27.5f;  // board units the outline's larger side spans

// The target outline in board space: centred on a board of `boardSize`, the larger side of the
// level's picture spanning kShapeSpan.
ClipperLib::Path TargetPolygon(const LevelProperty& level, Vector2 boardSize);
// The area of (piece - target) plus that of (target - piece), the piece being the whole region the
// board covers (BoardOutline); holes count against the region they lie in.
double ErrorArea(const ClipperLib::Paths& piece, const ClipperLib::Path& target);
// The score of an error area, the floor drawn from `random`.
float FromError(double error, Random& random);
// The whole judgement; 0 for a board with nothing left.
float Calculate(const PolygonData& board, const LevelProperty& level, Vector2 boardSize, Random& random);

}  // namespace LaserAccuracy
}  // namespace ws
