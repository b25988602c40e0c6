/*
 * Turns world points into a queued Down, one Move per frame and a final Up. Start arms the stroke
 * and Step runs once a frame until it returns true or Cancel ends it. The camera pointer doubles
 * as the active flag, so the camera must outlive the stroke.
 */
#include "app/autoplay/finger_path.h"

#include "engine/input.h"
#include "engine/render/camera.h"

namespace ws {

void FingerPath::Start(const Camera& camera, std::vector<Vector3> points, float speed) {
    camera_ = points.empty() ? nullptr : &camera;
    points_ = std::move(points);
    speed_ = speed > 0 ? speed : 1;
    next_ = 0;
    down_ = false;
}

Vector2 FingerPath::ScreenPoint(Vector3 world) const {
    return Vector2(camera_->WorldToScreenPoint(world));
}

bool FingerPath::Step(Input& input, float dt) {
    if (!camera_) return true;
    if (!down_) {
        at_ = points_.front();
        next_ = 1;
        down_ = true;
        input.Queue({PointerAction::Down, 0, ScreenPoint(at_)});
        return false;
    }
    if (next_ >= points_.size()) {
        input.Queue({PointerAction::Up, 0, ScreenPoint(at_)});
        camera_ = nullptr;
        return true;
    }
    float travel = speed_ * dt;
    // Travel left over at a point carries into the next leg: with 0.5 to go and legs of 0.2 and 1,
    // it finishes the first and covers 0.3 of the second.
    while (travel > 0 && next_ < points_.size()) {
        const Vector3 to = points_[next_];
        const float left = glm::length(to - at_);
        if (left <= travel) {
            at_ = to;
            travel -= left;
            ++next_;
        } else {
            at_ += (to - at_) * (travel / left);
            travel = 0;
        }
    }
    input.Queue({PointerAction::Move, 0, ScreenPoint(at_)});
    return false;
}

void FingerPath::Cancel(Input& input) {
    if (camera_ && down_) input.Queue({PointerAction::Up, 0, ScreenPoint(at_)});
    camera_ = nullptr;
}

}  // namespace ws
