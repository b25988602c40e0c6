/*
 * Recomputes a flat fold from two corner positions on each update and poses the mask and the
 * turned corner by it.
 */
#include "carving/spray/paper_curl_controller.h"

#include <cmath>

#include "engine/transform.h"

namespace ws {

namespace {
constexpr float kDegrees = 57.2957795f;
}

PaperCurlController::Pose PaperCurlController::Fold(Vector3 b, Vector3 f) {
    const float dx = b.x - f.x, dy = b.y - f.y;
    Pose pose;
    pose.maskPosition = {(b.x + f.x) / 2, (b.y + f.y) / 2, 0};
    pose.maskEuler = {0, 0, std::atan2(-dx, dy) * kDegrees};
    // When dx equals dy and both are positive, the mask turns -45 degrees and the back 2 * 45 - 90
    // = 0.
    pose.backEuler = {0, 0, 2 * std::atan2(dy, dx) * kDegrees - 90};
    return pose;
}

void PaperCurlController::Update() {
    if (!back || !front || !mask) return;
    const Pose pose = Fold(back->localPosition(), front->localPosition());
    mask->SetLocalPosition(pose.maskPosition);
    mask->SetLocalEulerAngles(pose.maskEuler);
    back->SetLocalEulerAngles(pose.backEuler);
}

}  // namespace ws
