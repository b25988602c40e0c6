#pragma once
// A range that tools draw random values from (spray spread, peel speeds).
#include "engine/math/math.h"

namespace ws {

class Random;

struct FloatRange {
    float min = 0;
    float max = 0;

    // Uniform in [min, max], from the engine-wide generator unless one is given.
    float GetRandom() const;
    float GetRandom(Random& random) const;
};

}  // namespace ws
