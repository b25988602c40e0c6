#pragma once
// What makes an outline playable. The carving cutter enters from above the board, runs down from
// its centre until it meets the outline and then once around it; the board splits where the
// groove closes and keeps the block under `center`. An outline that crosses itself, a centre
// outside it or an outline the entry never meets would leave a level that can't be finished, so
// such a level is refused when it is loaded.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace ws {

// The shipped outlines have a few dozen points. The crossing check compares every pair of edges,
// and the board, its paint and the cutter's path are all sized for outlines of that order, so a
// file with more points than this is refused rather than checked.
constexpr size_t kMaxOutlinePoints = 1000;

// Why `points` can't be a shape (fewer than 3 or more than kMaxOutlinePoints points, a point
// repeating the one before it, two edges that cross or touch), or empty when it can.
std::string ShapeFault(const std::vector<Vector2>& points);

// Why the outline can't be played, or empty when it can: a ShapeFault, a size that isn't
// positive, a point beyond half the size from the centre, `center` outside the outline, or an
// outline that the upward entry from the board's centre (0, 0) never meets.
std::string LevelFault(const std::vector<Vector2>& points, Vector2 spriteSize, Vector2 center);

// Even-odd crossing test.
bool InsideOutline(const std::vector<Vector2>& outline, Vector2 p);

}  // namespace ws
