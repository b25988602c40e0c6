#pragma once
// How far the laser follows the finger in one frame: not at all within a small dead zone (so slow
// finger motion adds up over frames instead of jittering the beam), at most a fixed speed beyond.
#include "engine/math/math.h"

namespace ws {

struct LaserStep {
    static constexpr float kDeadZoneSpeed = 4;  // units a second the finger must beat to move it
    static constexpr float kMaxSpeed = 12;      // units a second the laser moves at most

    bool moves = false;
    Vector3 to{0};       // where the laser goes, capped
    float distance = 0;  // to the finger's target, before the cap
};

// From `from` towards `target` on the ground plane in a frame of `dt` seconds.
LaserStep StepLaserTowards(Vector3 from, Vector3 target, float dt);

}  // namespace ws
