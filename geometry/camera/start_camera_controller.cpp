/*
 * Places the first child once by aspect, then swings this transform's y angle around its starting
 * value every frame.
 */
#include "geometry/camera/start_camera_controller.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/world.h"

namespace ws {

float StartCameraController::CameraDistanceForAspect(float aspect) {
    // Clamping first keeps a negative base, which would give NaN, out of pow. An aspect of 0.5625
    // gives t = 0.85 and z = -1.45.
    float t = std::pow(Clamp01((aspect - 0.75f) / -0.32142857f), 0.3f);
    return -1.15f - 0.35f * t;
}

void StartCameraController::Start() {
    cachedTransform = &transform();
    currentEulerAngles = cachedTransform->localEulerAngles();
    // Holds the y angle, read before the early returns so the sway works without a camera.
    startPitch = currentEulerAngles.y;
    Transform* child = cachedTransform->GetChild(0);
    if (!child) return;
    Camera* camera = child->gameObject().GetComponent<Camera>();
    if (!camera) camera = Camera::main(world());
    if (!camera) return;
    Vector3 p = child->localPosition();
    p.z = CameraDistanceForAspect(camera->aspect());
    child->SetLocalPosition(p);
}

void StartCameraController::Update() {
    time += world().time().deltaTime;
    currentEulerAngles.y = startPitch + rotateMagnitude * std::sin(time * rotateFrequency);
    cachedTransform->SetLocalEulerAngles(currentEulerAngles);
}

}  // namespace ws
