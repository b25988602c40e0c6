/*
 * Shows the images of the tool in hand and keeps its glow pulsing. SetMode switches both pairs,
 * then restarts one shared tween on the visible glow.
 */
#include "woodturning/spray/button_spray_switch.h"

#include "engine/game_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

namespace {
void Show(UIImage* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}
}  // namespace

AnimationCurve ButtonSpraySwitch::DefaultGlowCurve() {
    return AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
}

void ButtonSpraySwitch::SetMode(bool isFinger) {
    isFinger_ = isFinger;
    Show(imageFingerNormal, isFinger);
    Show(imageFingerGlow, isFinger);
    Show(imageSprayNormal, !isFinger);
    Show(imageSprayGlow, !isFinger);
    // Stopped before the null check, so the old glow is not left animating when the new one is
    // absent.
    glowTween.Kill();
    UIImage* glow = isFinger ? imageFingerGlow : imageSprayGlow;
    if (!glow) return;
    // Starts transparent, matching the curve's value of 0 at both ends, so the endless loop has no
    // visible jump.
    glow->color = Color(1, 1, 1, 0);
    glowTween = Tweens::Fade(*glow, 1.0f, kGlowSeconds).SetEase(glowAnimationCurve).SetLoops(-1);
}

}  // namespace ws
