/*
 * Starts the tweens that bring in the chest popup's parts and pulses one button. Animate sets
 * everything off at once, and the order seen comes from the delays alone.
 */
#include "screens/reward_chest/open_chest_popup_animation.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

std::vector<RectTransform*> OpenChestPopupAnimation::RisingParts() const {
    std::vector<RectTransform*> parts = chests;
    parts.push_back(bestPrizeGroup);
    return parts;
}

void OpenChestPopupAnimation::Animate() {
    BeginEntrance();
    if (bestPrizeGroup)
        LiftIn(*bestPrizeGroup, bestPrizeGroup->gameObject().GetComponent<CanvasGroup>(), bestPrizeLift);
    if (chestGroup) FadeIn(*chestGroup, chestFade);
    float lastLands = 0;
    for (size_t i = 0; i < chests.size(); ++i) {
        if (!chests[i]) continue;
        // A copy, so the shared chestLift settings keep their own delay.
        EntranceGroup how = chestLift;
        // With the default timings the ninth chest starts at 0.25 + 8 * 0.05 = 0.65 s and lands at
        // 0.95 s.
        how.delay = chestLiftDelay + static_cast<float>(i) * chestLiftDelayInterval;
        LiftIn(*chests[i], nullptr, how);
        lastLands = how.delay + how.duration;
    }
    LandAfter(lastLands);
}

void OpenChestPopupAnimation::PulseRewardButton(RectTransform& button) {
    Tweens::Kill(button.transform());
    button.transform().SetLocalScale(Vector3(1));
    // Yoyo plays one direction per loop, so half the duration makes a full pulse last
    // rewardButtonScaleDuration.
    Tweens::Scale(button.transform(), rewardButtonScaleTarget, rewardButtonScaleDuration / 2)
        .SetEase(rewardButtonScaleCurve)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace ws
