/*
 * Brings a popup's parts in by dropping each below its remembered place and tweening it up while
 * it fades in. A derived popup calls BeginEntrance first, then LiftIn for its parts, and LandAfter
 * to release the blocker. BeginEntrance kills the tweens aimed at the popup, the landing timer
 * among them, so LandAfter has to follow it.
 */
#include "screens/popup_entrance.h"

#include "engine/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace ws {

void FadeIn(CanvasGroup& group, const EntranceGroup& how) {
    Tweens::Kill(group);
    group.alpha = 0;
    Tweens::Fade(group, 1, how.duration).SetEase(how.curve).SetDelay(how.delay);
}

void LiftIntoPlace(RectTransform& rect, CanvasGroup* group, const EntranceGroup& how) {
    // The current position is taken as the destination, so the part must be at rest here; LiftIn
    // sees to that by restoring the stored place.
    const Vector2 place = rect.anchoredPosition;
    Tweens::Kill(rect.transform());
    rect.anchoredPosition = place - Vector2(0, how.liftDistance);
    // Tagged with the transform so that the Kill above finds this tween on the next call.
    Tweens::AnchorPos(rect, place, how.duration).SetEase(how.curve).SetDelay(how.delay).SetTarget(rect.transform());
    if (group) FadeIn(*group, how);
}

void PopupEntrance::Awake() {
    TakePlaces();
}

// The authored places are where everything lands, however often the popup opens.
void PopupEntrance::TakePlaces() {
    if (placesTaken_) return;
    placesTaken_ = true;
    if (ribbon) places_.emplace_back(ribbon, ribbon->anchoredPosition);
    for (RectTransform* part : RisingParts())
        if (part) places_.emplace_back(part, part->anchoredPosition);
}

void PopupEntrance::LiftIn(RectTransform& rect, CanvasGroup* group, const EntranceGroup& how) {
    for (const auto& [part, place] : places_)
        if (part == &rect) rect.anchoredPosition = place;
    LiftIntoPlace(rect, group, how);
}

void PopupEntrance::BeginEntrance() {
    TakePlaces();
    Tweens::Kill(*this);
    landed_ = false;
    if (blocker) blocker->SetActive(true);
    if (ribbon) {
        ribbon->transform().SetLocalScale(Vector3(ribbonStartScale));
        LiftIn(*ribbon, ribbon->gameObject().GetComponent<CanvasGroup>(), ribbonGroup);
        // Started after LiftIn, whose Kill on the same transform would stop it.
        Tweens::Scale(ribbon->transform(), 1.0f, ribbonGroup.duration)
            .SetEase(ribbonGroup.curve)
            .SetDelay(ribbonGroup.delay);
    }
}

void PopupEntrance::LandAfter(float seconds) {
    // Its own timer rather than the last rise's end: a rise killed early must not leave taps blocked.
    Tweens::NewSequence(world()).AppendInterval(seconds).AppendCallback([this] { Land(); }).SetTarget(*this);
}

void PopupEntrance::Land() {
    landed_ = true;
    if (blocker) blocker->SetActive(false);
}

}  // namespace ws
