/*
 * Moves a cut-off piece without physics: Launch sets its starting speed and spin, and Update
 * integrates both until its lifetime ends.
 */
#include "woodturning/lathe/detached_piece.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/world.h"

namespace ws {

void DetachedPiece::Launch(int direction) {
    const float step = world().time().fixedDeltaTime;
    velocity = Vector3(static_cast<float>(direction) * kLaunchForce * step, 0, 0);
    // A fixed step of 0.02 s would give a spin of 20, which the cap cuts to 7.
    spin = std::min(kLaunchTorque * step, kMaxSpin);
}

void DetachedPiece::Update() {
    const float dt = world().time().deltaTime;
    age += dt;
    if (age >= kLifetime) {
        world().Destroy(gameObject());
        return;
    }
    velocity.z += kDriftForce * dt;
    spin *= std::max(0.0f, 1 - kSpinDrag * dt);
    Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + velocity * dt);
    t.SetLocalRotation(t.localRotation() * Quat::AngleAxis(spin * dt * kRad2Deg, {1, 0, 0}));
}

}  // namespace ws
