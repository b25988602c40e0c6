/*
 * Turns a rig by tweening two stored angles and writing each new value to its own pivot. Keeping
 * pitch and yaw on separate transforms lets both turns run at once without overwriting each other.
 * A new turn kills the earlier tween on its axis, so the two never compete for one angle.
 */
#include "geometry/camera/camera_pivot.h"

#include "engine/transform.h"
#include "engine/tween/tweens.h"

namespace ws {

void CameraPivot::ApplyPitch() {
    // Without a pivot the angle is still stored, but nothing turns.
    if (pivotPitch) pivotPitch->SetLocalRotation(Quat::Euler(pitch, 0, 0));
}

void CameraPivot::ApplyYaw() {
    if (pivotYaw) pivotYaw->SetLocalRotation(Quat::Euler(0, yaw, 0));
}

Tween CameraPivot::RotatePitch(float target, float duration, Ease ease) {
    pitchTween.Kill();
    // Raised after the Kill, so that ending the old turn cannot leave the flag down for the new
    // one.
    isPitchRotating = true;
    pitchTween = Tweens::To<float>(
                     world(), [this] { return pitch; },
                     [this](float v) {
                         pitch = v;
                         ApplyPitch();
                     },
                     target, duration)
                     .SetEase(ease)
                     .SetTarget(*this)
                     .OnComplete([this] { isPitchRotating = false; });
    return pitchTween;
}

Tween CameraPivot::RotateYaw(float target, float duration, Ease ease) {
    yawTween.Kill();
    isYawRotating = true;
    yawTween = Tweens::To<float>(
                   world(), [this] { return yaw; },
                   [this](float v) {
                       yaw = v;
                       ApplyYaw();
                   },
                   target, duration)
                   .SetEase(ease)
                   .SetTarget(*this)
                   .OnComplete([this] { isYawRotating = false; });
    return yawTween;
}

void CameraPivot::SetAngles(float p, float y) {
    // Both tweens stop before the angles are written, since a running one would overwrite them on
    // its next step.
    pitchTween.Kill();
    yawTween.Kill();
    isPitchRotating = isYawRotating = false;
    pitch = p;
    yaw = y;
    ApplyPitch();
    ApplyYaw();
}

Tween CameraPivot::Translate(Vector3 move, float duration, Ease ease) {
    translateTween.Kill();
    translateTween = Tweens::LocalMove(transform(), move, duration).SetEase(ease);
    return translateTween;
}

}  // namespace ws
