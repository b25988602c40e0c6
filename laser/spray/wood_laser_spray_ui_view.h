#pragma once
// The laser spray step's screen: RESET and DONE up top (each behind an interstitial, shown once
// the first stroke of a mask is over), the peel hint over the paper's corner, and along the bottom
// the paint box: gradients along the lower row, colours above them and, once the colours outnumber
// the gradients, two to a column after them. A tap on a paint puts it on the can; a locked one
// runs its unlock first (coins, an advertisement, or a word on when it comes). Whether an item is
// the player's is judged against the laser level, as the screen starts and on a tap alike.
#include <functional>

#include "engine/math/math.h"
#include "engine/world.h"
#include "screens/steps/gated_step_view.h"
#include "screens/steps/item_button_row.h"

namespace ws {

class Button;
class ButtonSelectColor;
class Canvas;
class RectTransform;
class TutorialCurl;
class WoodLaserSkinCustomization;
struct ItemDataColor;
struct ItemDataColorGradient;
struct TagUnlockSpawner;

class WoodLaserSprayUIView : public GatedStepView {
public:
    // The button chosen as the box is built, when it is there and already the player's.
    static constexpr int kStartButtonIndex = 6;

    TutorialCurl* tutorialCurl = nullptr;
    GameObject* buttonReset = nullptr;
    GameObject* buttonFinish = nullptr;
    WoodLaserSkinCustomization* skinCustomization = nullptr;
    ItemButtonRow content;  // two rows: `content.buttons` holds gradients first, then colours
    const TagUnlockSpawner* tagUnlockSpawner = nullptr;
    ButtonSelectColor* selectedButton = nullptr;
    bool initialized = false;
    int colorIndex = 0;
    int gradientCount = 0;
    int gradientIndex = 0;
    int colorCount = 0;
    std::function<void()> OnReset;
    std::function<void()> OnFinish;

    void Initialize();
    ButtonSelectColor& AddGradientButton(const ItemDataColorGradient& item);
    ButtonSelectColor& AddColorButton(const ItemDataColor& item);
    // The click of every paint button.
    void SelectColorButtonWithInterAds(ButtonSelectColor* button);
    // Takes up an unlocked paint, or runs the unlock of a locked one (a tap's work only).
    void SelectButtonColor(ButtonSelectColor* button);
    // No paint marked as chosen: the can carries the level's own colour for the mask.
    void ClearSelection();
    // DONE and RESET together; RESET alone.
    void SetFinishButtonActive(bool flag);
    void SetResetButtonActive(bool flag);
    // DONE: the interstitial "woodlaser_spray_paper_finish", then OnFinish; RESET the same with
    // "woodlaser_spray_paper_reset" and OnReset. Taps while one is on its way do nothing.
    void Finish();
    void ResetState();

    // The player's laser level, which every unlock of this screen is judged at (1 with no profile).
    static int LaserLevel();
    // Where colour number `c` (from 0) goes with `gradients` gradient columns: (column, row), row 0
    // the upper one.
    static Vector2Int ColorCell(int c, int gradients);

protected:
    void OnEnable() override;
    GameObject* FinishButtonObject() const override { return buttonFinish; }

private:
    void Apply(ButtonSelectColor& button);
    void UnlockAndSelect(ButtonSelectColor& button);
};

struct LaserSprayScreen {
    WoodLaserSprayUIView* view = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
};

// The screen on its own canvas under `parent`, hidden until the step begins.
LaserSprayScreen MakeWoodLaserSprayScreen(World& world, Transform* parent, int sortingOrder = 10);

}  // namespace ws
