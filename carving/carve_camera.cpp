#include "carving/carve_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

float CarveCamera::DistanceFor(float fov, float width, float height, float aspect) {
    const float halfTan = std::tan(fov * kDeg2Rad / 2);
    const float forHeight = height / (2 * halfTan);
    const float forWidth = aspect > 0 ? width / (2 * halfTan * aspect) : forHeight;
    return std::max(forHeight, forWidth);
}

void CarveCamera::Apply(Camera& camera) {
    if (!camera_) {
        camera_ = &camera;
        cameraLife_ = camera.lifeToken();
        Transform& t = camera.transform();
        savedPosition_ = t.position();
        savedRotation_ = t.rotation();
        savedFieldOfView_ = camera.fieldOfView;
        savedOrthographic_ = camera.orthographic;
        savedBackground_ = camera.backgroundColor;
    }
    camera.orthographic = false;
    camera.fieldOfView = fieldOfView;
    camera.backgroundColor = background;
    Follow();
}

void CarveCamera::LateUpdate() {
    Follow();
}

void CarveCamera::Follow() {
    if (!camera_ || cameraLife_.expired() || !mount) return;
    const float distance = DistanceFor(fieldOfView, viewWidth, viewHeight, camera_->aspect());
    const Quaternion look = mount->rotation();
    camera_->transform().SetPositionAndRotation(mount->position() - look * Vector3(0, 0, distance), look);
}

void CarveCamera::Restore() {
    if (!camera_ || cameraLife_.expired()) {
        camera_ = nullptr;
        return;
    }
    camera_->transform().SetPositionAndRotation(savedPosition_, savedRotation_);
    camera_->fieldOfView = savedFieldOfView_;
    camera_->orthographic = savedOrthographic_;
    camera_->backgroundColor = savedBackground_;
    camera_ = nullptr;
}

}  // namespace ws
