#pragma once
// The pattern step's tools: a row of patterns over a row of pattern colours, built once from the
// catalogue and the player's unlocks. A pattern button lays its pattern (at its tiling) over the
// spray paint, a colour button colours it; each choice replaces the last of its kind. Locked
// patterns carry their tag and unlock on a tap; the colours are the ones the player owns already
// (the spray box sells them), bought ones included.
#include <string>

#include "engine/component.h"
#include "engine/math/math.h"
#include "screens/steps/item_button_row.h"

namespace ws {

class ButtonSelectColor;
class ButtonSelectPattern;
class WoodturningPatternPaintStep;
struct TagUnlockSpawner;

class WoodturningPatternUIView : public Component {
public:
    WoodturningPatternPaintStep* stepPattern = nullptr;
    ItemButtonRow patternRow, colorRow;
    const TagUnlockSpawner* tagUnlockSpawner = nullptr;
    ButtonSelectPattern* patternSelectedButton = nullptr;
    ButtonSelectColor* selectedButton = nullptr;
    bool initialized = false;
    int patternCount = 0;
    int colorCount = 0;

    // Fills both rows (once per panel).
    void Initialize();
    void SelectPatternButton(ButtonSelectPattern* button);
    // Null only takes the highlight off the chosen colour.
    void SelectButtonColor(ButtonSelectColor* button);
    // A colour bought while the panel stands, unless the row has it; the button.
    ButtonSelectColor* AddColor(const std::string& id, Color color);
    // The object name of the index-th pattern or colour button (the last one when there are
    // fewer), for a tap by name; empty when the row has none.
    std::string patternButton(size_t index) const;
    std::string colorButton(size_t index) const;

protected:
    // Nothing is applied again on coming back: the step keeps its pattern and colour.
    void OnEnable() override { Initialize(); }

private:
    void Apply(ButtonSelectPattern& button);
};

}  // namespace ws
