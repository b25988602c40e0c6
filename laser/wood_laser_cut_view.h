#pragma once
// The laser cut's screen: RESET and the finish button (DONE) along the top, both behind an
// interstitial, and the swipe hint over the board. The finish button waits hidden until the
// player has cut far enough.
#include <functional>

#include "engine/world.h"
#include "screens/steps/gated_step_view.h"

namespace ws {

class Button;
class Canvas;
class RectTransform;
class TutorialSwipe;

class WoodLaserCutView : public GatedStepView {
public:
    RectTransform* finishButton = nullptr;
    Button* resetButton = nullptr;
    TutorialSwipe* tutorialSwipe = nullptr;
    std::function<void()> OnFinish;
    std::function<void()> OnReset;

    // Bound to the finish button: the interstitial "woodlaser_cut_done", then OnFinish. Taps while
    // that advertisement (or the reset's) is still up are ignored, so the cut can't end twice.
    void Finish();
    // Bound to RESET: the interstitial "woodlaser_cut_reset", then OnReset; ignored like Finish.
    void ResetState();

protected:
    GameObject* FinishButtonObject() const override;
};

// The screen on its own canvas under `parent`, hidden; `canvas` gets the canvas for the handler.
WoodLaserCutView& MakeWoodLaserCutView(World& world, Transform* parent, Canvas*& canvas);

}  // namespace ws
