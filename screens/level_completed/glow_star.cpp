/*
 * Lights or darkens a star through its image's alpha; killing the running tween first keeps an old
 * fade from relighting a darkened star.
 */
#include "screens/level_completed/glow_star.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

void GlowStar::LightOn() {
    isLightOn = true;
    if (!image) return;
    Tweens::Kill(*image);
    Tweens::Fade(*image, 1, kFadeSeconds);
}

void GlowStar::LightOff() {
    isLightOn = false;
    if (!image) return;
    Tweens::Kill(*image);
    image->color.a = 0;
}

}  // namespace ws
