#pragma once
// One finger laid on the screen and drawn through points of the world at a steady speed, as a
// player strokes a tool over a piece: down at the first point, up after the last. Points are
// turned into screen points through the camera as the finger gets to them, so a path can be
// written in the world's units.
#include <vector>

#include "engine/math/math.h"

namespace ws {

class Camera;
class Input;

class FingerPath {
public:
    // `speed` in world units per second along the path.
    void Start(const Camera& camera, std::vector<Vector3> points, float speed);
    // One frame of travel; true once the finger is up again.
    bool Step(Input& input, float dt);
    bool active() const { return camera_ != nullptr; }
    // Lifts the finger at once (a step that ended under it).
    void Cancel(Input& input);

private:
    Vector2 ScreenPoint(Vector3 world) const;

    const Camera* camera_ = nullptr;
    std::vector<Vector3> points_;
    float speed_ = 1;
    size_t next_ = 0;
    Vector3 at_{0};
    bool down_ = false;
};

}  // namespace ws
