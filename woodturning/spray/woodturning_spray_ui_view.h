#pragma once
// The spray step's paint box: gradients along the lower row, colours above them, and once the
// colours outnumber the gradients the rest of them two to a column after the gradient columns.
// Locked paints carry their tag; a tap on one runs its unlock (coins, an advertisement, or a word on
// when it comes). Colours bought in the shop (palettes, picked colours) join the box as they are
// paid for and come back with every new box, since the profile keeps them.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/math/gradient.h"
#include "screens/steps/item_button_row.h"

namespace ws {

class ButtonSelectColor;
class RectTransform;
class WoodturningSkinCustomization;
class WoodturningSprayPaintStep;
struct ItemData;
struct TagUnlockSpawner;

class WoodturningSprayUIView : public Component {
public:
    // The button chosen as the box is built, when it is there and unlocked.
    static constexpr int kStartButtonIndex = 6;

    // The level's customization puts the paint on both tools; until the level hands it over the
    // paint goes straight to the step's tools.
    WoodturningSkinCustomization* skinCustomization = nullptr;
    WoodturningSprayPaintStep* sprayStep = nullptr;
    ItemButtonRow content;  // two rows: `content.buttons` is the pool, gradients first
    const TagUnlockSpawner* tagUnlockSpawner = nullptr;
    ButtonSelectColor* selectedButton = nullptr;
    bool initialized = false;
    int colorCount = 0;
    int gradientCount = 0;
    // The shop for more colours, behind a "+" in the box's next free cell; no "+" without it.
    std::function<void()> onMoreColors;
    RectTransform* moreButton = nullptr;

    void Initialize();
    // A tap: a new, unlocked paint may come after an interstitial.
    void SelectColorButtonWithInterAds(ButtonSelectColor* button);
    // Takes up an unlocked paint, or runs the unlock of a locked one.
    void SelectButtonColor(ButtonSelectColor* button);
    // A colour the shop sold under `id` (a palette's or a picked one), unless the box has it; the
    // new button, or the one already there.
    ButtonSelectColor* AddBoughtColor(const std::string& id, Color color);
    // Scrolls to the end and takes up the last button: the colour just picked.
    void OnColorPickerUnlock();
    // Sets `onMoreColors`, with its "+" at once when the box is already built.
    void SetOnMoreColors(std::function<void()> open);
    ButtonSelectColor* FindButton(const std::string& name) const;
    // Where colour number `c` (from 0) goes with `gradients` gradient columns: (column, row), row 0
    // the upper one.
    static Vector2Int ColorCell(int c, int gradients);

protected:
    void OnEnable() override;

private:
    ButtonSelectColor& AddColorButton(const std::string& name);
    void AddMoreButton();
    void Apply(ButtonSelectColor& button);
};

}  // namespace ws
