#pragma once
#include "engine/math/math.h"

namespace ws {

// A half-line; `direction` is normalised by whoever makes one.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ws
