#pragma once
// The swipe hint: a fingertip moving the way the player's finger should over a line of text,
// shown until the player first puts a finger down. On the boards it slides to and fro ("SWIPE TO
// CUT" for the laser, "SWIPE TO SAND" for the sander); on the lathe it runs a figure of eight, up
// into the log and along it, the way the chisel is steered. It never takes touches itself.
#include "core/locale/texts.h"
#include "engine/component.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/world.h"

namespace ws {

class CanvasGroup;
class RectTransform;

enum class SwipePath { Sideways, FigureEight };

class TutorialSwipe : public Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSwing = 220;  // canvas units either side of the centre

    CanvasGroup* group = nullptr;
    RectTransform* finger = nullptr;
    // Where the fingertip rests, in its parent's units; the paths run about it.
    Vector2 fingerHome{0};
    SwipePath path = SwipePath::Sideways;
    // The figure of eight: its reach sideways and up and down (canvas units), and how fast it runs
    // (one loop takes 2 pi / speedScale seconds).
    float scaleX = kSwing;
    float scaleY = kSwing;
    float speedScale = 1;

    // Bernoulli's lemniscate at `t`, about the origin: (scaleX, 0) at t = 0, the crossing at pi / 2.
    static Vector2 FigureEightAt(float t, float scaleX, float scaleY);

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
