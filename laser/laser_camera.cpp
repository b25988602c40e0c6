#include "laser/laser_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

float LaserCamera::DistanceFor(const LaserView& view, float aspect) {
    const float halfTan = std::tan(view.fieldOfView * kDeg2Rad / 2);
    const float forHeight = view.height / (2 * halfTan);
    const float forWidth = aspect > 0 ? view.width / (2 * halfTan * aspect) : forHeight;
    return std::max(forHeight, forWidth);
}

void LaserCamera::Apply(Camera& camera) {
    if (!camera_) {
        camera_ = &camera;
        cameraLife_ = camera.lifeToken();
        savedPosition_ = camera.transform().position();
        savedRotation_ = camera.transform().rotation();
        savedFieldOfView_ = camera.fieldOfView;
        savedBackground_ = camera.backgroundColor;
    }
    camera.orthographic = false;
    camera.fieldOfView = view.fieldOfView;
    camera.backgroundColor = view.background;
    placedAspect_ = -1;
    Follow();
}

void LaserCamera::Restore() {
    if (!camera_ || cameraLife_.expired()) {
        camera_ = nullptr;
        return;
    }
    camera_->transform().SetPositionAndRotation(savedPosition_, savedRotation_);
    camera_->fieldOfView = savedFieldOfView_;
    camera_->backgroundColor = savedBackground_;
    camera_ = nullptr;
}

void LaserCamera::LateUpdate() {
    Follow();
}

void LaserCamera::PlaceMount(float aspect) {
    if (!mount) return;
    const float pitch = view.pitch * kDeg2Rad;
    const Vector3 back(0, std::sin(pitch), -std::cos(pitch));
    mount->SetPosition(view.target + DistanceFor(view, aspect) * back);
    mount->LookAt(view.target);
    placedAspect_ = aspect;
}

void LaserCamera::Follow() {
    if (!camera_ || cameraLife_.expired() || !mount) return;
    const float aspect = camera_->aspect();
    if (aspect != placedAspect_) PlaceMount(aspect);
    camera_->transform().SetPositionAndRotation(mount->position(), mount->rotation());
}

}  // namespace ws
