#pragma once
// The pattern step's tools: a row of patterns over a row of pattern colours, built once from the
// catalogue and the player's unlocks. A pattern button lays its pattern (at its tiling) over the
// spray paint, a colour button colours it; each choice replaces the last of its kind.
#include "engine/component.h"
#include "woodturning/level/item_button_row.h"

namespace ws {

class ButtonSelectColor;
class ButtonSelectPattern;
class WoodturningPatternPaintStep;

class WoodturningPatternUIView : public Component {
public:
    WoodturningPatternPaintStep* stepPattern = nullptr;
    ItemButtonRow patternRow, colorRow;
    ButtonSelectPattern* patternSelectedButton = nullptr;
    ButtonSelectColor* selectedButton = nullptr;
    bool initialized = false;

    // Fills both rows with the items the player may use (once per panel).
    void Initialize();
    void SelectPatternButton(ButtonSelectPattern* button);
    void SelectButtonColor(ButtonSelectColor* button);

protected:
    void OnEnable() override { Initialize(); }
};

}  // namespace ws
