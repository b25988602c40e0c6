#pragma once
// Ramer-Douglas-Peucker simplification of 2D polylines (traced outlines, drawn strokes).
#include <vector>

#include "engine/math/math.h"

namespace ws {

// Keeps the first and last point and every point farther than `tolerance` from the line of the
// points kept around it. Fewer than three points come back unchanged. Iterative, so long strokes
// cannot overflow the stack.
std::vector<Vector2> Simplify(const std::vector<Vector2>& points, float tolerance);
// The same, as ascending indices into `points`.
std::vector<int> SimplifyIndices(const std::vector<Vector2>& points, float tolerance);

}  // namespace ws
