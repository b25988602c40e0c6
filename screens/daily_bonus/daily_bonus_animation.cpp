#include "screens/daily_bonus/daily_bonus_animation.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

namespace {

void FadeIn(CanvasGroup& group, const EntranceGroup& how) {
    Tweens::Kill(group);
    group.alpha = 0;
    Tweens::Fade(group, 1, how.duration).SetEase(how.curve).SetDelay(how.delay);
}

}  // namespace

void LiftIntoPlace(RectTransform& rect, CanvasGroup* group, const EntranceGroup& how) {
    const Vector2 place = rect.anchoredPosition;
    Tweens::Kill(rect.transform());
    rect.anchoredPosition = place - Vector2(0, how.liftDistance);
    Tweens::AnchorPos(rect, place, how.duration).SetEase(how.curve).SetDelay(how.delay).SetTarget(rect.transform());
    if (group) FadeIn(*group, how);
}

void DailyBonusAnimation::Awake() {
    TakePlaces();
}

// The authored places are where everything lands, however often the popup opens.
void DailyBonusAnimation::TakePlaces() {
    if (placesTaken_) return;
    placesTaken_ = true;
    if (ribbon) ribbonPlace_ = ribbon->anchoredPosition;
    if (buttonGroup) buttonPlace_ = buttonGroup->anchoredPosition;
    for (RectTransform* row : elementRows) rowPlaces_.push_back(row ? row->anchoredPosition : Vector2(0));
}

void DailyBonusAnimation::Animate() {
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
    if (timeGroup) FadeIn(*timeGroup, timeFade);
    if (elementGroup) FadeIn(*elementGroup, elementFade);
    for (size_t i = 0; i < elementRows.size(); ++i) {
        if (!elementRows[i]) continue;
        elementRows[i]->anchoredPosition = rowPlaces_[i];
        const float k = static_cast<float>(i);
        LiftIntoPlace(*elementRows[i], nullptr,
                      {elementFade.curve, elementLiftDuration + k * elementLiftDurationInterval,
                       elementLiftDelay + k * elementLiftDelayInterval, elementLiftDistance});
    }
    auto land = [this] {
        landed_ = true;
        if (blocker) blocker->SetActive(false);
    };
    if (buttonGroup) {
        buttonGroup->anchoredPosition = buttonPlace_;
        LiftIntoPlace(*buttonGroup, buttonGroup->gameObject().GetComponent<CanvasGroup>(), buttonLift);
        // Its own timer rather than the rise's end: a tween killed early must not leave the blocker on.
        Tweens::NewSequence(world()).AppendInterval(buttonLift.delay + buttonLift.duration).AppendCallback(land)
            .SetTarget(*this);
    } else {
        land();
    }
    if (noThanksText) {
        Tweens::Kill(*noThanksText);
        noThanksText->color = Color(1, 1, 1, 0);
        Tweens::Fade(*noThanksText, 1, noThanksFade.duration).SetEase(noThanksFade.curve).SetDelay(noThanksFade.delay);
    }
}

}  // namespace ws
