/*
 * Takes the game camera on loan, places it from the mount in each LateUpdate, and gives it back
 * through Restore.
 */
#include "carving/carve_camera.h"

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

void CarveCamera::Apply(Camera& camera) {
    loan_.Take(camera);
    camera.orthographic = false;
    camera.fieldOfView = view.fieldOfView;
    camera.backgroundColor = view.background;
    Follow();
}

void CarveCamera::LateUpdate() {
    Follow();
}

void CarveCamera::Follow() {
    Camera* camera = loan_.camera();
    if (!camera || !mount) return;
    // The aspect is read anew each time, so a resized screen is refitted on the next call.
    const float distance = FitDistance(view.fieldOfView, view.width, view.height, camera->aspect());
    const Quaternion look = mount->rotation();
    camera->transform().SetPositionAndRotation(mount->position() - look * Vector3(0, 0, distance), look);
}

void CarveCamera::Restore() {
    loan_.GiveBack();
}

}  // namespace ws
