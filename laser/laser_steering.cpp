#include "laser/laser_steering.h"

namespace ws {

LaserStep StepLaserTowards(Vector3 from, Vector3 target, float dt) {
    LaserStep step;
    step.distance = glm::length(target - from);
    step.to = from;
    // A frame of no time moves nothing, however far the finger went: its motion waits.
    if (!(dt > 0) || !(step.distance > LaserStep::kDeadZoneSpeed * dt)) return step;
    step.moves = true;
    const float cap = LaserStep::kMaxSpeed * dt;
    step.to = step.distance > cap ? from + cap * (target - from) / step.distance : target;
    return step;
}

}  // namespace ws
