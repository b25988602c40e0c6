#pragma once
// How the coin gifts' popups come in: the ribbon grows and rises into place first, then each part
// rises a little into its authored place as it fades in, and the popup takes no tap until the last
// of them has landed. The daily bonus and the reward chests say which parts, in what order and when.
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace ws {

class CanvasGroup;
class GameObject;
class RectTransform;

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
// Fades `group` in from 0.
void FadeIn(CanvasGroup& group, const EntranceGroup& how);

class PopupEntrance : public Component {
public:
    GameObject* blocker = nullptr;
    RectTransform* ribbon = nullptr;  // with a CanvasGroup
    float ribbonStartScale = 0.6f;
    EntranceGroup ribbonGroup{AnimationCurve::EaseInOut(0, 0, 1, 1), 0.35f, 0, 60};

    // The last part has landed and the popup takes taps.
    bool landed() const { return landed_; }

protected:
    void Awake() override;
    // The parts that rise into place besides the ribbon, whose places are taken at the first opening.
    virtual std::vector<RectTransform*> RisingParts() const = 0;

    // Stops the entrance still running, holds back taps and brings the ribbon in.
    void BeginEntrance();
    // Puts `rect` back at its authored place and lifts it into it.
    void LiftIn(RectTransform& rect, CanvasGroup* group, const EntranceGroup& how);
    // Lets taps through after `seconds`.
    void LandAfter(float seconds);
    void Land();

private:
    void TakePlaces();
    bool placesTaken_ = false;
    bool landed_ = true;
    std::vector<std::pair<RectTransform*, Vector2>> places_;
};

}  // namespace ws
