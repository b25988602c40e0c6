#pragma once
// The camera rig of the workshop modes: a yaw transform carrying a pitch transform carrying the
// camera. Steps swing it to look at the work; a new turn about an axis replaces the one running.
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace ws {

class Transform;

class CameraPivot : public Component {
public:
    Transform* pivotYaw = nullptr;    // turns about the vertical axis
    Transform* pivotPitch = nullptr;  // turns about the horizontal axis
    float pitch = 0;                  // degrees
    float yaw = 0;                    // degrees
    Tween pitchTween, yawTween, translateTween;
    bool isPitchRotating = false;
    bool isYawRotating = false;

    Tween RotatePitch(float target, float duration, Ease ease);
    Tween RotateYaw(float target, float duration, Ease ease);
    // Stops both turns and puts the rig at these angles now.
    void SetAngles(float p, float y);
    // Moves the rig's own local position to `move`; SetRelative on the result makes it an offset.
    Tween Translate(Vector3 move, float duration, Ease ease);

private:
    void ApplyPitch();
    void ApplyYaw();
};

}  // namespace ws
