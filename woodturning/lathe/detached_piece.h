#pragma once
// A piece of wood the chisel cut loose: it is flung along the lathe axis, spinning, drifts away
// from the camera and is gone after a few seconds. Its motion is integrated here rather than by a
// physics body, since nothing collides with it.
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class DetachedPiece : public Component {
public:
    static constexpr float kLifetime = 7.5f;
    // The launch: a one-step force along the axis and a torque about it, on a body of mass 1 and
    // unit inertia without gravity; then a steady push away from the camera.
    static constexpr float kLaunchForce = 1000;
    static constexpr float kLaunchTorque = 1000;
    static constexpr float kMaxSpin = 7;  // radians per second
    static constexpr float kDriftForce = 40;
    static constexpr float kSpinDrag = 0.05f;

    Vector3 velocity{0};
    float spin = 0;  // radians per second about the piece's own x axis
    float age = 0;

    // `direction` +1 throws it towards +x, -1 towards -x.
    void Launch(int direction);

protected:
    void Update() override;
};

}  // namespace ws
