#pragma once
// The daily bonus popup's entrance: the ribbon grows and rises into place, the countdown and the
// tiles fade in with the rows rising one after another, then the buttons rise; the popup takes no
// tap until the buttons have landed.
#include <vector>

#include "engine/component.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace ws {

class CanvasGroup;
class GameObject;
class RectTransform;
class Text;

// One part of an entrance: how it moves (its curve over 0..1), for how long, after what delay, and
// how far it rises into place (reference units).
struct EntranceGroup {
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float duration = 1;
    float delay = 0;
    float liftDistance = 10;
};

// Moves `rect` from `lift` below its place up into it, and fades `group` (if any) from 0.
void LiftIntoPlace(RectTransform& rect, CanvasGroup* group, const EntranceGroup& how);

class DailyBonusAnimation : public Component {
public:
    GameObject* blocker = nullptr;
    RectTransform* ribbon = nullptr;  // with a CanvasGroup
    float ribbonStartScale = 0.6f;
    EntranceGroup ribbonGroup{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.35f, 0, 60};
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
    // The buttons have landed and the popup takes taps.
    bool landed() const { return landed_; }

protected:
    void Awake() override;

private:
    void TakePlaces();
    bool placesTaken_ = false;
    bool landed_ = true;
    std::vector<Vector2> rowPlaces_;
    Vector2 ribbonPlace_{0}, buttonPlace_{0};
};

}  // namespace ws
