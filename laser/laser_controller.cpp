/*
 * Drives a laser head's beam and muzzle glow, either of which may be unset.
 */
#include "laser/laser_controller.h"

#include "engine/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/transform.h"

namespace ws {

void LaserController::SetLength(float length) {
    // Only z is stretched, so the beam keeps its thickness: a length of 7.5 gives a z scale of
    // 0.5.
    if (beam) beam->SetLocalScale({1, 1, length / kBeamMeshLength});
}

void LaserController::SetActive(bool flag) {
    if (flag == isActive) return;
    isActive = flag;
    if (beam) beam->gameObject().SetActive(flag);
    if (startVfx) startVfx->gameObject().SetActive(flag);
}

const std::string& LaserController::GetId() const {
    return gameObject().name();
}

}  // namespace ws
