#pragma once
// The peel hint: a fingertip that drags from the paper's corner towards the middle, fades, waits
// and drags again, until the player starts peeling. It never takes touches itself.
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/world.h"

namespace ws {

class CanvasGroup;
class RectTransform;
class UIImage;

class TutorialCurl : public Component {
public:
    static constexpr float kFadeDuration = 0.5f;
    static constexpr float kHandFadeSeconds = 0.4f;
    static constexpr float kDragSeconds = 1.5f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr Vector2 kDrag{250, 200};

    CanvasGroup* canvasGroup = nullptr;
    RectTransform* rectTransform = nullptr;  // the hint, anchored at the canvas's bottom middle
    UIImage* imageHand = nullptr;
    float fadeDuration = kFadeDuration;

    // At `startPosition` (canvas units from the bottom middle), looping.
    void Show(Vector2 startPosition);
    void SetPosition(Vector2 startPosition);
    void Hide(bool withAnimation);
    bool IsShowing() const { return isShowing_; }

private:
    bool isShowing_ = false;
    Tween fadeTween_, moveTween_;
};

// The hint on its own object under `parent` (a canvas), hidden.
TutorialCurl& MakeTutorialCurl(World& world, Transform* parent);

}  // namespace ws
