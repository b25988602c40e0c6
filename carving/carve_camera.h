#pragma once
// Hangs the game camera on the carving level's camera rig for the level, and gives it back as it
// was found afterwards. The rig's mount marks the point the camera looks at and the direction it
// looks in; the camera stands far enough back along that direction for the whole board (and the
// machine's button below it) to fit the screen's width at any aspect.
#include "engine/component.h"
#include "engine/math/math.h"
#include "geometry/camera/camera_loan.h"

namespace ws {

class Camera;
class Transform;

struct CarveView {
    float fieldOfView = 40;
    float width = 36;   // at least this much shows across the look-at point
    float height = 50;  // and this much from bottom to top
    Color background{0.2f, 0.16f, 0.13f, 1};
};

class CarveCamera : public Component {
public:
    Transform* mount = nullptr;
    CarveView view;

    // Remembers how `camera` stands and follows the mount from now on.
    void Apply(Camera& camera);
    void Restore();
    Camera* camera() const { return loan_.camera(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override { Restore(); }

private:
    void Follow();

    CameraLoan loan_;
};

}  // namespace ws
