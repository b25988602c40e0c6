/*
 * Drives the spray can's feedback and hands out its colour and its view of the piece. SetColor
 * stores the paint, redraws the label and pops the can; SetIsPainting starts and stops the puff
 * and the sound; Update repeats the buzz while painting goes on.
 */
#include "woodturning/painting/color_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/particles/particle_system.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "geometry/mesh/spray_can_skin.h"
#include "woodturning/painting/uv_space_painter.h"

namespace ws {

ColorPainter::ColorPainter() : projectionMatrix(UVSpacePainter::ProjectorProjection()) {}

AnimationCurve ColorPainter::DefaultSwingCurve() {
    // Times kSwingDegrees, the peak of 1 is -12 degrees at 30% of the swing, and -0.45 is a
    // rebound to +5.4 degrees at 65%.
    return AnimationCurve({{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {0.65f, -0.45f, 0, 0}, {1, 0, 0, 0}});
}

void ColorPainter::SetColor(const Gradient& gradient) {
    color.SetColor(gradient);
    if (canSkin) canSkin->GenerateTexture(gradient);
    isReady = true;
    Scale();
}

void ColorPainter::SetColor(Color c) {
    color.SetColor(c);
    if (canSkin) canSkin->GenerateTexture(c);
    isReady = true;
    Scale();
}

Color ColorPainter::GetColorGradient() {
    // Each call moves the gradient on, so ask once per stamp.
    const Color c = color.GetColorGradient(world().time().deltaTime);
    if (sprayParticleMaterial) sprayParticleMaterial->SetColor("_Color", c);
    return c;
}

void ColorPainter::SetIsPainting(bool flag) {
    // A repeated flag returns here, so a held spray doesn't restart its puff and sound.
    if (flag == isPainting) return;
    isPainting = flag;
    if (flag) {
        if (sprayParticleSystem) sprayParticleSystem->Play();
        if (sfx) sfx->Play();
        Vibrate();
    } else {
        if (sprayParticleSystem) sprayParticleSystem->Stop();
        if (sfx) sfx->Stop();
    }
}

void ColorPainter::Vibrate() {
    if (OptionSetting::vibrateEnabled)
        world().Get<Haptics>().Vibrate(OptionSetting::sprayVibrationMilliseconds);
}

void ColorPainter::Scale() {
    scaleTween_.Kill();
    Tweens::Kill(transform());
    TweenSequence pop = Tweens::NewSequence(world());
    pop.Append(Tweens::Scale(transform(), 0.0f, kScaleDownSeconds));
    pop.Append(Tweens::Scale(transform(), 1.0f, kScaleUpSeconds));
    pop.SetTarget(transform());
    scaleTween_ = pop;
}

void ColorPainter::Swing() {
    if (!bodyPivot) return;
    Tweens::Kill(*bodyPivot);
    swingTween_ =
        Tweens::RotateBy(*bodyPivot, Vector3(0, 0, kSwingDegrees), swingDuration).SetEase(swingCurve);
}

Matrix4x4 ColorPainter::ProjectorWorldToLocal() const {
    const Transform& t = transform();
    const Matrix4x4 inverseTurn = glm::mat4_cast(glm::conjugate(t.rotation()));
    // The translation multiplies on the right, so a point is first moved by -position and then
    // unturned: for an unturned can at (0, 0, -6), the point (0, 0, -4) becomes (0, 0, 2).
    return glm::translate(inverseTurn, -t.position());
}

void ColorPainter::Update() {
    vibrationResetTime -= world().time().deltaTime;
    if (isPainting && vibrationResetTime < 0) {
        Vibrate();
        vibrationResetTime = OptionSetting::sprayVibrationInterval;
    }
}

}  // namespace ws
