#pragma once
// The chest popup's entrance: the ribbon, the best prize and the chest grid come in as the daily
// bonus's do, each chest rising after the one before; the popup takes taps once the last chest has
// landed. Also the pulse of the open-three-more button.
#include <vector>

#include "screens/popup_entrance.h"

namespace ws {

class OpenChestPopupAnimation : public PopupEntrance {
public:
    RectTransform* bestPrizeGroup = nullptr;  // with a CanvasGroup
    EntranceGroup bestPrizeLift{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.3f, 0.15f, 40};
    CanvasGroup* chestGroup = nullptr;
    EntranceGroup chestFade{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.3f, 0.2f, 0};
    std::vector<RectTransform*> chests;
    EntranceGroup chestLift{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.3f, 0, 60};
    float chestLiftDelay = 0.25f;
    float chestLiftDelayInterval = 0.05f;
    AnimationCurve rewardButtonScaleCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float rewardButtonScaleTarget = 1.25f;
    float rewardButtonScaleDuration = 1;

    void Animate();
    // From 1 to the target and back, endlessly.
    void PulseRewardButton(RectTransform& button);

protected:
    std::vector<RectTransform*> RisingParts() const override;
};

}  // namespace ws
