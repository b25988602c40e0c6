/*
 * Centres the backdrop on the camera's line of sight and sizes it to the view at that distance.
 */
#include "screens/background_fit_camera.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"

namespace ws {

void BackgroundFitCamera::Fit() {
    if (!cameraGame) return;
    Transform& camera = cameraGame->transform();
    const float d = distanceToCamera;
    // The vertical view angle is in degrees: 60 at distance 20 gives 2 * 20 * tan(30°), about
    // 23.1.
    const float height = 2 * d * std::tan(cameraGame->fieldOfView * kDeg2Rad / 2);
    transform().SetPositionAndRotation(camera.position() + camera.forward() * d, camera.rotation());
    transform().SetLocalScale({height * cameraGame->aspect(), height, 1});
}

}  // namespace ws
