#pragma once
// Puts the game camera on the laser level's rig for the level and gives it back as it was found
// afterwards. The camera looks down steeply at the board from the player's side, far enough back
// that the whole board fits across whatever the screen's shape.
#include "engine/component.h"
#include "engine/math/math.h"
#include "geometry/camera/camera_loan.h"

namespace ws {

class Camera;
class Transform;

struct LaserView {
    float fieldOfView = 40;
    float width = 33;                 // world units that must show across at the target
    float height = 40;                // and from bottom to top
    Vector3 target{0, 3.25f, -1.5f};  // the point at the middle of the screen
    float pitch = 62;                 // degrees the view looks down from level
    Color background{0.16f, 0.14f, 0.13f, 1};
};

class LaserCamera : public Component {
public:
    LaserView view;
    // The rig's end, under the camera pivot: the camera stands where it is every frame.
    Transform* mount = nullptr;

    static float DistanceFor(const LaserView& view, float aspect);
    // Remembers how `camera` stands, then takes it over.
    void Apply(Camera& camera);
    void Restore();
    Camera* camera() const { return loan_.camera(); }

protected:
    void LateUpdate() override;
    void OnDestroy() override { Restore(); }

private:
    void PlaceMount(float aspect);
    void Follow();

    CameraLoan loan_;
    float placedAspect_ = -1;
};

}  // namespace ws
