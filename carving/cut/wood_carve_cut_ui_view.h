#pragma once
// The carving cut's screen: RESET up top (the board back as it was, the machine back at the
// entry) and a DONE that this step keeps hidden, since the cut ends by itself when the path is
// done. Both wait for the interstitial the advertising layer may show first.
#include <functional>

#include "engine/component.h"
#include "engine/world.h"

namespace ws {

class Button;
class Canvas;

class WoodCarveCutUIView : public Component {
public:
    GameObject* finishButton = nullptr;
    std::function<void()> OnFinish;
    std::function<void()> OnReset;

    void Show();
    void Hide();
    void SetFinishButtonEnabled(bool flag);
    // The buttons: each asks for an interstitial, then runs its callback once the ad is over.
    void Finish();
    void ResetState();
};

struct CarveCutScreen {
    WoodCarveCutUIView* view = nullptr;
    Canvas* canvas = nullptr;
    Button* buttonReset = nullptr;
    Button* buttonDone = nullptr;
};

// The screen on its own canvas under `parent`, hidden until the step begins.
CarveCutScreen MakeWoodCarveCutScreen(World& world, Transform* parent, int sortingOrder = 10);

}  // namespace ws
