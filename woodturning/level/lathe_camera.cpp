#include "woodturning/level/lathe_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

float LatheCamera::DistanceFor(const LatheView& view, float aspect) {
    const float halfTan = std::tan(view.fieldOfView * kDeg2Rad / 2);
    const float forHeight = view.height / (2 * halfTan);
    const float forWidth = aspect > 0 ? view.width / (2 * halfTan * aspect) : forHeight;
    return std::max(forHeight, forWidth);
}

void LatheCamera::Apply(Camera& camera) {
    if (!camera_) {
        camera_ = &camera;
        cameraLife_ = camera.lifeToken();
        Transform& t = camera.transform();
        saved_ = {t.position(), t.rotation(), camera.fieldOfView, camera.orthographic,
                  camera.backgroundColor};
    }
    camera.orthographic = false;
    camera.fieldOfView = view.fieldOfView;
    camera.backgroundColor = view.background;
    const float distance = DistanceFor(view, camera.aspect());
    camera.transform().SetPositionAndRotation({view.center.x, view.center.y, -distance}, Quat::Identity());
}

void LatheCamera::Restore() {
    if (!camera_ || cameraLife_.expired()) {
        camera_ = nullptr;
        return;
    }
    camera_->transform().SetPositionAndRotation(saved_.position, saved_.rotation);
    camera_->fieldOfView = saved_.fieldOfView;
    camera_->orthographic = saved_.orthographic;
    camera_->backgroundColor = saved_.background;
    camera_ = nullptr;
}

}  // namespace ws
