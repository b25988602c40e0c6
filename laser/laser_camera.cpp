/*
 * Borrows a camera, gives it the view's lens and background, and copies the mount's pose to it on
 * every late update. The mount is placed again only when the aspect changes; in between, whatever
 * moves its parents carries the camera along.
 */
#include "laser/laser_camera.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

float LaserCamera::DistanceFor(const LaserView& view, float aspect) {
    return FitDistance(view.fieldOfView, view.width, view.height, aspect);
}

void LaserCamera::Apply(Camera& camera) {
    loan_.Take(camera);
    camera.orthographic = false;
    camera.fieldOfView = view.fieldOfView;
    camera.backgroundColor = view.background;
    // No real aspect is negative, so Follow places the mount afresh and picks up changes made to
    // view since the last time.
    placedAspect_ = -1;
    Follow();
}

void LaserCamera::Restore() {
    loan_.GiveBack();
}

void LaserCamera::LateUpdate() {
    Follow();
}

void LaserCamera::PlaceMount(float aspect) {
    if (!mount) return;
    const float pitch = view.pitch * kDeg2Rad;
    // Unit vector from the target to the camera: a pitch of 62 gives about (0, 0.88, -0.47),
    // mostly above and a little towards -z.
    const Vector3 back(0, std::sin(pitch), -std::cos(pitch));
    mount->SetPosition(view.target + DistanceFor(view, aspect) * back);
    mount->LookAt(view.target);
    placedAspect_ = aspect;
}

void LaserCamera::Follow() {
    Camera* camera = loan_.camera();
    if (!camera || !mount) return;
    const float aspect = camera->aspect();
    if (aspect != placedAspect_) PlaceMount(aspect);
    camera->transform().SetPositionAndRotation(mount->position(), mount->rotation());
}

}  // namespace ws
