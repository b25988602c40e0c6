#pragma once
// The chest popup's entrance: the ribbon, the best prize and the chest grid come in as the daily
// bonus's do, each chest rising after the one before; the popup takes taps once the last chest has
// landed. Also the pulse of the open-three-more button.
#include <vector>

#include "engine/component.h"
#include "engine/math/curve.h"
#include "screens/daily_bonus/daily_bonus_animation.h"

namespace ws {

class CanvasGroup;
class GameObject;
class RectTransform;

class OpenChestPopupAnimation : public Component {
public:
    GameObject* blocker = nullptr;
    RectTransform* ribbon = nullptr;  // with a CanvasGroup
    float ribbonStartScale = 0.6f;
    EntranceGroup ribbonGroup{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.35f, 0, 60};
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
    bool landed() const { return landed_; }

protected:
    void Awake() override;

private:
    void TakePlaces();
    bool placesTaken_ = false;
    bool landed_ = true;
    std::vector<Vector2> chestPlaces_;
    Vector2 ribbonPlace_{0}, bestPrizePlace_{0};
};

}  // namespace ws
