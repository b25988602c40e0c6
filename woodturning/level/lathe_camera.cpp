/*
 * Borrows a camera through a loan, sets it up as a perspective view facing the lathe plane, and
 * hands it back on Restore.
 */
#include "woodturning/level/lathe_camera.h"

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

float LatheCamera::DistanceFor(const LatheView& view, float aspect) {
    return FitDistance(view.fieldOfView, view.width, view.height, aspect);
}

void LatheCamera::Apply(Camera& camera) {
    // Must precede the changes below, so that the loan records the camera's earlier state.
    loan_.Take(camera);
    camera.orthographic = false;
    camera.fieldOfView = view.fieldOfView;
    camera.backgroundColor = view.background;
    const float distance = DistanceFor(view, camera.aspect());
    camera.transform().SetPositionAndRotation({view.center.x, view.center.y, -distance}, Quat::Identity());
}

void LatheCamera::Restore() {
    loan_.GiveBack();
}

}  // namespace ws
