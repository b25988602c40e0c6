#pragma once
// The laser cut's screen: RESET and the finish button (DONE) along the top, both behind an
// interstitial, and the swipe hint over the board. The finish button waits hidden until the
// player has cut far enough.
#include <functional>

#include "engine/component.h"
#include "engine/world.h"

namespace ws {

class Button;
class Canvas;
class RectTransform;
class TutorialSwipe;

class WoodLaserCutView : public Component {
public:
    RectTransform* finishButton = nullptr;
    Button* resetButton = nullptr;
    TutorialSwipe* tutorialSwipe = nullptr;
    std::function<void()> OnFinish;
    std::function<void()> OnReset;

    void Show();
    void Hide();
    void SetFinishButtonEnabled(bool flag);
    bool finishButtonEnabled() const;
    // Bound to the finish button: the interstitial "woodlaser_cut_done", then OnFinish. Taps while
    // that advertisement (or the reset's) is still up are ignored, so the cut can't end twice.
    void Finish();
    // Bound to RESET: the interstitial "woodlaser_cut_reset", then OnReset; ignored like Finish.
    void ResetState();
    bool adPending() const { return adPending_; }

private:
    void AfterInterstitial(const char* placement, std::function<void()>* action);
    bool adPending_ = false;
};

// The screen on its own canvas under `parent`, hidden; `canvas` gets the canvas for the handler.
WoodLaserCutView& MakeWoodLaserCutView(World& world, Transform* parent, Canvas*& canvas);

}  // namespace ws
