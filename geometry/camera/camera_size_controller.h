#pragma once
// Fits the woodworking camera to the phone's shape: narrower phones get a wider view, and the
// backdrop quad grows to cover whatever the camera sees.
#include "engine/component.h"

namespace ws {

class Camera;
class Transform;

class CameraSizeController : public Component {
public:
    // Below this the view would close up (or turn inside out on windows wider than tall).
    static constexpr float kMinFieldOfView = 5.0f;
    // 53 degrees at 9 : 19.5, 43 at 3 : 4, falling on as the screen widens, never below the minimum.
    static float FieldOfViewForAspect(float aspect);

    Camera* camera = nullptr;
    Transform* bgTransform = nullptr;  // the 9 : 16 backdrop

    void Fit();

protected:
    void Awake() override { Fit(); }
    // A desktop window can be resized at any time; refit when its shape changes.
    void LateUpdate() override;

private:
    float fittedAspect_ = 0;
};

}  // namespace ws
