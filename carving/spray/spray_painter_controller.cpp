/*
 * Runs a spray can's colour, effects and small movements. SetColor installs a gradient and
 * restarts its cycle; from then on OnPreDraw, called before each brush quad, advances the time,
 * works out the colour and loads colour and matrix into the brush material. SetSprayActive
 * switches mist and sound, and its flag lets Update send the buzzes. The buzz countdown is shared
 * by the cans of one context.
 */
#include "carving/spray/spray_painter_controller.h"

#include "carving/spray/pfx_group.h"
#include "core/profile/option_setting.h"
#include "engine/audio/audio_source.h"
#include "engine/device/haptics.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/transform.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"
#include "geometry/mesh/spray_can_skin.h"

namespace ws {

void SprayPainterController::SetSprayActive(bool flag) {
    // A repeated call with the same flag changes nothing, so a caller may send it every frame
    // without restarting the mist or sound.
    if (isPainting == flag) return;
    isPainting = flag;
    if (flag) {
        if (sprayPFX) sprayPFX->Play();
        if (spraySfx) spraySfx->Play();
    } else {
        if (sprayPFX) sprayPFX->Stop();
        if (spraySfx) spraySfx->Pause();
    }
}

void SprayPainterController::OnPreDraw(const Matrix4x4& matrix) {
    time += world().time().deltaTime;
    // The cycle restarts from exactly 0 and drops any overshoot. A duration of 0 holds the time at
    // 0.
    if (time >= gradientDuration) time = 0;
    UpdateColor();
    if (!material) return;
    material->SetMatrix(shaderId_Matrix, matrix);
}

void SprayPainterController::UpdateColor() {
    // Guards the division; without a duration the colour stays at the start of the curve.
    const float t = gradientDuration > 0 ? time / gradientDuration : 0;
    color = gradient.Evaluate(gradientEvaluateCurve.Evaluate(t));
    if (material) material->SetColor(shaderId_Color, color);
}

void SprayPainterController::SetColor(const Gradient& newGradient) {
    gradient = newGradient;
    if (sprayCanSkin) sprayCanSkin->GenerateTexture(gradient);
    // Reset before the update, so the brush takes the new gradient's starting colour and not one
    // from the middle of the old cycle.
    time = 0;
    UpdateColor();
    // The mist a shade brighter than the paint, so it reads against the wet colour below.
    color = Color(Vector3(color) * kParticleBrightening, color.a);
    // The brush already has its colour from UpdateColor, so only the mist gets the brightened one:
    // 0.5 becomes 0.52. The field holds that shade until the next UpdateColor.
    for (const std::shared_ptr<Material>& particles : particleMaterials)
        if (particles) particles->SetColor(shaderId_Color, color);
    Scale();
}

void SprayPainterController::SetColor(Color newColor) {
    // Equal keys at both ends make a gradient that never changes. The colour's own alpha is not
    // carried over; the alpha keys are 1.
    SetColor(Gradient({{Vector3(newColor), 0}, {Vector3(newColor), 1}}, {{1, 0}, {1, 1}}));
}

void SprayPainterController::SetTexture(std::shared_ptr<Texture> texture) {
    if (material) material->SetTexture(shaderId_Texture, std::move(texture));
}

void SprayPainterController::Scale() {
    // Ends a pop still under way, so two sequences don't drive the same scale.
    scaleTween_.Kill();
    Tweens::Kill(transform());
    TweenSequence pop = Tweens::NewSequence(world());
    pop.Append(Tweens::Scale(transform(), 0.0f, kScaleDownSeconds));
    pop.Append(Tweens::Scale(transform(), 1.0f, kScaleUpSeconds));
    pop.SetTarget(transform());
    scaleTween_ = pop;
}

void SprayPainterController::Swing() {
    if (!bodyPivot) return;
    Tweens::Kill(*bodyPivot);
    swingTween_ =
        Tweens::RotateBy(*bodyPivot, Vector3(0, 0, kSwingDegrees), swingDuration).SetEase(swingCurve);
}

void SprayPainterController::Vibrate() {
    if (OptionSetting::vibrateEnabled)
        world().Get<Haptics>().Vibrate(OptionSetting::sprayVibrationMilliseconds);
}

void SprayPainterController::Update() {
    // The countdown also runs while the can rests, so spraying after a long enough pause buzzes on
    // the first update.
    vibrationResetTime -= world().time().deltaTime;
    if (isPainting && vibrationResetTime < 0) {
        Vibrate();
        vibrationResetTime = OptionSetting::sprayVibrationInterval;
    }
}

}  // namespace ws
