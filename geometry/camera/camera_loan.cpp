/*
 * Copies a camera's pose and view settings on Take and writes them back on GiveBack; a life token
 * decides whether the stored pointer may still be followed.
 */
#include "geometry/camera/camera_loan.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

void CameraLoan::Take(Camera& camera) {
    // While the first camera lives, a second Take changes nothing, even for another camera.
    if (camera_ && !life_.expired()) return;
    camera_ = &camera;
    life_ = camera.lifeToken();
    Transform& t = camera.transform();
    saved_ = {t.position(), t.rotation(), camera.fieldOfView, camera.orthographic, camera.backgroundColor};
}

void CameraLoan::GiveBack() {
    if (Camera* c = camera()) {
        c->transform().SetPositionAndRotation(saved_.position, saved_.rotation);
        c->fieldOfView = saved_.fieldOfView;
        c->orthographic = saved_.orthographic;
        c->backgroundColor = saved_.background;
    }
    camera_ = nullptr;
}

Camera* CameraLoan::camera() const {
    return camera_ && !life_.expired() ? camera_ : nullptr;
}

float FitDistance(float fieldOfView, float width, float height, float aspect) {
    const float halfTan = std::tan(fieldOfView * kDeg2Rad / 2);
    const float forHeight = height / (2 * halfTan);
    // At 90 degrees halfTan is 1, so 2 x 2 at aspect 0.5 needs 1 for height but 2 for width.
    const float forWidth = aspect > 0 ? width / (2 * halfTan * aspect) : forHeight;
    return std::max(forHeight, forWidth);
}

}  // namespace ws
