#pragma once
// The main menu's camera: pulled back on narrow phones so the workbench fits, then swaying
// slowly from side to side.
#include "engine/component.h"
#include "engine/math/math.h"

namespace ws {

class Transform;

class StartCameraController : public Component {
public:
    // Where the camera (the first child) sits in local z for a screen of this aspect: -1.15 on
    // 3 : 4 and wider, back to -1.5 on the narrowest phones.
    static float CameraDistanceForAspect(float aspect);

    float rotateMagnitude = 1;  // degrees of sway
    float rotateFrequency = 1;  // radians per second
    Vector3 currentEulerAngles{0};
    float time = 0;
    Transform* cachedTransform = nullptr;
    float startPitch = 0;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ws
