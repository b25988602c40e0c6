#pragma once
// The swipe hint of the board levels: a fingertip sliding to and fro over a line of text ("SWIPE
// TO CUT" for the laser, "SWIPE TO SAND" for the sander), shown until the player first puts a
// finger down. It never takes touches itself.
#include "core/locale/texts.h"
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/world.h"

namespace ws {

class CanvasGroup;
class RectTransform;

class TutorialSwipe : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSwing = 220;  // canvas units either side of the centre

    CanvasGroup* group = nullptr;
    RectTransform* finger = nullptr;

    void Show(bool withAnimation);
    void Hide(bool withAnimation);
    bool isShowing() const { return showing_; }

private:
    void StartSwing();
    Tween fade_, swing_;
    bool showing_ = false;
};

// The hint on its own object under `parent` (a canvas), hidden.
TutorialSwipe& MakeTutorialSwipe(World& world, Transform* parent, Vector2 center,
                                 TextKey caption = Texts::kSwipeToCut);

}  // namespace ws
