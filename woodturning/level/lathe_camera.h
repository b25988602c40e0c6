#pragma once
// Puts the game camera in front of the lathe for the level and gives it back as it was found
// afterwards, so the menu behind the level looks the same when the player returns. The camera
// looks along +z straight at the profile plane (z = 0), where the chisel moves: touches then map
// onto the plane without skew.
#include "engine/component.h"
#include "engine/math/math.h"
#include "geometry/camera/camera_loan.h"

namespace ws {

class Camera;

struct LatheView {
    float fieldOfView = 30;
    float width = 13.5f;   // at least this much of the plane shows across
    float height = 22;     // and this much from bottom to top
    Vector2 center{0, 0};  // the plane point at the middle of the screen
    Color background{0.2f, 0.16f, 0.13f, 1};
};

class LatheCamera : public Component {
public:
    LatheView view;

    // How far from the plane the camera must stand for `view` on a screen of `aspect`.
    static float DistanceFor(const LatheView& view, float aspect);

    // Remembers how `camera` stands, then places it for the lathe. A second call keeps the first
    // remembered pose.
    void Apply(Camera& camera);
    // The camera as Apply found it; nothing when Apply never ran.
    void Restore();
    Camera* camera() const { return loan_.camera(); }

protected:
    void OnDestroy() override { Restore(); }

private:
    CameraLoan loan_;
};

}  // namespace ws
