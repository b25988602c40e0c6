#pragma once
// The clean step's screen: RESET (the rough layer back on, the grid unsanded) and a DONE that
// shows once the whole board is sanded, both after the interstitial the advertising layer may show
// first, and the swipe hint along the bottom.
#include <functional>

#include "engine/world.h"
#include "screens/steps/gated_step_view.h"

namespace ws {

class Button;
class Canvas;
class TutorialSwipe;

class WoodCarveCleanUIView : public GatedStepView {
public:
    TutorialSwipe* tutorialSwipe = nullptr;
    Button* buttonReset = nullptr;
    Button* buttonFinish = nullptr;
    std::function<void()> OnResetState;
    std::function<void()> OnFinish;

    // The buttons: each asks for an interstitial, then runs its callback once the ad is over; a tap
    // while one is on its way is the same tap again.
    void Finish();
    void ResetState();

protected:
    GameObject* FinishButtonObject() const override;
};

struct CarveCleanScreen {
    WoodCarveCleanUIView* view = nullptr;
    Canvas* canvas = nullptr;
};

// The screen on its own canvas under `parent`, hidden until the step begins.
CarveCleanScreen MakeWoodCarveCleanScreen(World& world, Transform* parent, int sortingOrder = 10);

}  // namespace ws
