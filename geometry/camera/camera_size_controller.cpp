/*
 * Derives the field of view from the screen's aspect, then sizes the backdrop from that view, so
 * the order inside Fit matters.
 */
#include "geometry/camera/camera_size_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/transform.h"

namespace ws {

namespace {
constexpr float kBackdropAspect = 1.7777778f;  // height over width of the 9 : 16 backdrop
}

float CameraSizeController::FieldOfViewForAspect(float aspect) {
    if (!std::isfinite(aspect) || aspect <= 0) aspect = 0.46153846f;
    // 0.75 gives 0.28846154 / -0.28846154 * 10 + 53 = 43; 2.0 falls just below zero, so the
    // minimum takes over.
    float fov = (aspect - 0.46153846f) / -0.28846154f * 10.0f + 53.0f;
    return std::max(fov, kMinFieldOfView);
}

void CameraSizeController::Fit() {
    if (!camera) return;
    float a = camera->aspect();
    fittedAspect_ = a;
    camera->fieldOfView = FieldOfViewForAspect(a);
    if (!bgTransform) return;
    float distance = glm::length(bgTransform->position() - camera->transform().position());
    float h = 2.0f * distance * std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
    // The width that covers both directions: h = 16 and a = 0.5 give max(8, 9) = 9, a 9 x 16 quad.
    float s = std::max(h * a, h / kBackdropAspect);
    bgTransform->SetLocalScale({s, s * kBackdropAspect, 1});
}

void CameraSizeController::LateUpdate() {
    if (camera && camera->aspect() != fittedAspect_) Fit();
}

}  // namespace ws
