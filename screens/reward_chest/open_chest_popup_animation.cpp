#include "screens/reward_chest/open_chest_popup_animation.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

void OpenChestPopupAnimation::Awake() {
    TakePlaces();
}

void OpenChestPopupAnimation::TakePlaces() {
    if (placesTaken_) return;
    placesTaken_ = true;
    if (ribbon) ribbonPlace_ = ribbon->anchoredPosition;
    if (bestPrizeGroup) bestPrizePlace_ = bestPrizeGroup->anchoredPosition;
    for (RectTransform* chest : chests) chestPlaces_.push_back(chest ? chest->anchoredPosition : Vector2(0));
}

void OpenChestPopupAnimation::Animate() {
    TakePlaces();
    Tweens::Kill(*this);
    landed_ = false;
    if (blocker) blocker->SetActive(true);
    if (ribbon) {
        ribbon->anchoredPosition = ribbonPlace_;
        ribbon->transform().SetLocalScale(Vector3(ribbonStartScale));
        LiftIntoPlace(*ribbon, ribbon->gameObject().GetComponent<CanvasGroup>(), ribbonGroup);
        Tweens::Scale(ribbon->transform(), 1.0f, ribbonGroup.duration)
            .SetEase(ribbonGroup.curve)
            .SetDelay(ribbonGroup.delay);
    }
    if (bestPrizeGroup) {
        bestPrizeGroup->anchoredPosition = bestPrizePlace_;
        LiftIntoPlace(*bestPrizeGroup, bestPrizeGroup->gameObject().GetComponent<CanvasGroup>(), bestPrizeLift);
    }
    if (chestGroup) {
        Tweens::Kill(*chestGroup);
        chestGroup->alpha = 0;
        Tweens::Fade(*chestGroup, 1, chestFade.duration).SetEase(chestFade.curve).SetDelay(chestFade.delay);
    }
    float lastLands = 0;
    for (size_t i = 0; i < chests.size(); ++i) {
        if (!chests[i]) continue;
        chests[i]->anchoredPosition = chestPlaces_[i];
        EntranceGroup how = chestLift;
        how.delay = chestLiftDelay + static_cast<float>(i) * chestLiftDelayInterval;
        LiftIntoPlace(*chests[i], nullptr, how);
        lastLands = how.delay + how.duration;
    }
    // Its own timer rather than the last rise's end: a rise killed early must not leave taps blocked.
    Tweens::NewSequence(world())
        .AppendInterval(lastLands)
        .AppendCallback([this] {
            landed_ = true;
            if (blocker) blocker->SetActive(false);
        })
        .SetTarget(*this);
}

void OpenChestPopupAnimation::PulseRewardButton(RectTransform& button) {
    Tweens::Kill(button.transform());
    button.transform().SetLocalScale(Vector3(1));
    Tweens::Scale(button.transform(), rewardButtonScaleTarget, rewardButtonScaleDuration / 2)
        .SetEase(rewardButtonScaleCurve)
        .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace ws
