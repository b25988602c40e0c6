#pragma once
// Hangs the game camera on the carving level's camera rig for the level, and gives it back as it
// was found afterwards. The rig's mount marks the point the camera looks at and the direction it
// looks in; the camera stands far enough back along that direction for the whole board (and the
// machine's button below it) to fit the screen's width at any aspect.
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Camera;
class Transform;

class CarveCamera : public Component {
public:
    Transform* mount = nullptr;
    float fieldOfView = 40;
    float viewWidth = 36;   // at least this much shows across the look-at point
    float viewHeight = 50;  // and this much from bottom to top
    Color background{0.2f, 0.16f, 0.13f, 1};

    static float DistanceFor(float fieldOfView, float width, float height, float aspect);

    // Remembers how `camera` stands and follows the mount from now on.
    void Apply(Camera& camera);
    void Restore();
    Camera* camera() const { return camera_; }

protected:
    void LateUpdate() override;
    void OnDestroy() override { Restore(); }

private:
    void Follow();

    Camera* camera_ = nullptr;
    LifeToken cameraLife_;
    Vector3 savedPosition_{0};
    Quaternion savedRotation_{1, 0, 0, 0};
    float savedFieldOfView_ = 60;
    bool savedOrthographic_ = false;
    Color savedBackground_{0};
};

}  // namespace ws
