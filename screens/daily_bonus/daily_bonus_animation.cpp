/*
 * Starts all the tweens of the popup's entrance at once, each with its own delay, so the parts
 * overlap instead of waiting for one another.
 */
#include "screens/daily_bonus/daily_bonus_animation.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

std::vector<RectTransform*> DailyBonusAnimation::RisingParts() const {
    std::vector<RectTransform*> parts = elementRows;
    parts.push_back(buttonGroup);
    return parts;
}

void DailyBonusAnimation::Animate() {
    BeginEntrance();
    if (timeGroup) FadeIn(*timeGroup, timeFade);
    if (elementGroup) FadeIn(*elementGroup, elementFade);
    for (size_t i = 0; i < elementRows.size(); ++i) {
        if (!elementRows[i]) continue;
        const float k = static_cast<float>(i);
        // Later rows start later and take longer: by default the third (k = 2) starts at 0.29 s
        // and takes 0.36 s.
        LiftIn(*elementRows[i], nullptr,
               {elementFade.curve, elementLiftDuration + k * elementLiftDurationInterval,
                elementLiftDelay + k * elementLiftDelayInterval, elementLiftDistance});
    }
    if (buttonGroup) {
        LiftIn(*buttonGroup, buttonGroup->gameObject().GetComponent<CanvasGroup>(), buttonLift);
        // By default this is 0.55 + 0.3 = 0.85 s.
        LandAfter(buttonLift.delay + buttonLift.duration);
    } else {
        Land();
    }
    if (noThanksText) {
        // A fade left from an earlier showing would go on writing the colour set next.
        Tweens::Kill(*noThanksText);
        noThanksText->color = Color(1, 1, 1, 0);
        Tweens::Fade(*noThanksText, 1, noThanksFade.duration).SetEase(noThanksFade.curve).SetDelay(noThanksFade.delay);
    }
}

}  // namespace ws
