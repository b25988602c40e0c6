#pragma once
// The geometry of the laser level's guide line: the outline pushed out to one side, and the
// point of a polyline nearest to a point (what the laser snaps onto).
#include <vector>

#include "engine/math/math.h"

namespace ws {

// The first `points.size() - pointsLoop` points (a closing duplicate left out), each moved `bias`
// to the left of the outline's mean direction there: outside a clockwise outline. Directions of
// zero length (repeated points) count as none.
std::vector<Vector2> CalculateExternalLine(const std::vector<Vector2>& points, float bias, int pointsLoop);

// The point of the polyline through `points` nearest to `p`; `p` itself when there are none.
Vector2 ClosestPointOnPolyline(const std::vector<Vector2>& points, Vector2 p);

}  // namespace ws
