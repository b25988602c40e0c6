#pragma once
// How far a turned profile is from its target: the radial gap between the two (x, r) polylines,
// sampled along the target's length. The bot reports it so a run shows how close its cut came,
// apart from whatever score the level itself gives.
#include <vector>

#include "engine/math/math.h"

namespace ws {

struct ProfileGap {
    float mean = 0;  // log units
    float max = 0;
};

// Where the turned profile has no wood at some x its radius there counts as 0. A target of fewer
// than two points, or of no length, gives no gap.
ProfileGap MeasureProfileGap(const std::vector<Vector2>& turned, const std::vector<Vector2>& target,
                             int samples = 200);

}  // namespace ws
