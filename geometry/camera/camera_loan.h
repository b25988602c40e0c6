#pragma once
// A level borrows the game camera and gives it back as it found it, so the menu behind the level
// looks the same when the player returns; and the distance at which a camera shows a given area.
#include "engine/math/math.h"
#include "engine/object.h"

namespace ws {

class Camera;

class CameraLoan {
public:
    // Remembers how `camera` stands the first time; a later call keeps that first pose.
    void Take(Camera& camera);
    // The camera as it was taken; nothing when none was, or when it is gone.
    void GiveBack();
    // The borrowed camera, or null.
    Camera* camera() const;

private:
    struct Pose {
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        float fieldOfView = 60;
        bool orthographic = false;
        Color background{0};
    };

    Camera* camera_ = nullptr;
    LifeToken life_;
    Pose saved_;
};

// How far back a perspective camera of `fieldOfView` degrees stands for at least `width` x `height`
// to show on a screen of `aspect` (width over height) at that distance.
float FitDistance(float fieldOfView, float width, float height, float aspect);

}  // namespace ws
