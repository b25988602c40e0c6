#pragma once
// The daily bonus popup's entrance: the ribbon grows and rises into place, the countdown and the
// tiles fade in with the rows rising one after another, then the buttons rise; the popup takes no
// tap until the buttons have landed.
#include <vector>

#include "screens/popup_entrance.h"

namespace ws {

class Text;

class DailyBonusAnimation : public PopupEntrance {
public:
    CanvasGroup* timeGroup = nullptr;
    EntranceGroup timeFade{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.3f, 0.15f, 0};
    CanvasGroup* elementGroup = nullptr;
    EntranceGroup elementFade{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.3f, 0.15f, 0};
    std::vector<RectTransform*> elementRows;
    float elementLiftDistance = 70;
    float elementLiftDuration = 0.3f;
    float elementLiftDurationInterval = 0.03f;
    float elementLiftDelay = 0.15f;
    float elementLiftDelayInterval = 0.07f;
    RectTransform* buttonGroup = nullptr;  // with a CanvasGroup
    EntranceGroup buttonLift{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.3f, 0.55f, 80};
    Text* noThanksText = nullptr;
    EntranceGroup noThanksFade{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.4f, 0.8f, 0};

    void Animate();

protected:
    std::vector<RectTransform*> RisingParts() const override;
};

}  // namespace ws
