/*
 * Fills the pattern and colour rows and turns a tap into a call on the pattern step. Initialize
 * runs from OnEnable and makes the buttons. Pattern taps go to SelectPatternButton, which passes
 * an open button to Apply and sends a locked one through its unlock first; colour taps go to
 * SelectButtonColor. The chosen button of each row is remembered, so that its highlight can be
 * taken off when another is picked. A button's object name is its item's id, which AddColor uses
 * to keep a colour from appearing twice.
 */
#include "woodturning/pattern/pattern_panel.h"

#include <algorithm>

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "screens/steps/bought_colors.h"
#include "screens/steps/panel_buttons.h"
#include "services/ad_placements.h"
#include "woodturning/level/panel_rules.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"

namespace ws {

namespace {

// Clamps to the last button: with 3 buttons, index 7 gives button 2. The empty test comes first
// because size() - 1 would wrap around on an empty row.
std::string ButtonName(const ItemButtonRow& row, size_t index) {
    if (row.buttons.empty()) return "";
    return row.buttons[std::min(index, row.buttons.size() - 1)]->gameObject().name();
}

}  // namespace

void WoodturningPatternUIView::Initialize() {
    // The flag is set only past this test, so enabling the panel before its rows have content does
    // nothing and a later call can still fill them.
    if (initialized || !patternRow.content || !colorRow.content) return;
    initialized = true;
    UserData& user = PanelRules::Profile();
    const ItemDataCollection& catalogue = ItemDataCollection::Instance(world());
    const int level = PanelRules::WoodturningLevel();
    for (const auto& item : catalogue.itemDataPatterns) {
        auto& button = PanelButtons::AddPattern(world(), patternRow, item->id, patternCount++,
                                                item->texture.Get(), item->scale);
        button.itemData = item.get();
        button.button->onClick.Add([this, b = &button] { SelectPatternButton(b); });
        SetUnlockStateAtStart(button, item->id, item.get(), user.unlockedPatternIds, level,
                              PanelRules::TagsOr(tagUnlockSpawner));
    }
    // The colours the player may spray are the pattern's colours too, in the order they were had.
    for (const std::string& id : user.unlockedColorIds)
        if (const ItemDataColor* item = catalogue.GetColor(id)) AddColor(id, item->color);
    // Bought colours come second; an id already in the row keeps its earlier place and colour,
    // since AddColor returns the button it finds.
    for (const BoughtColor& bought : BoughtColors::FromProfile(user.unlockedColorIds, catalogue))
        AddColor(bought.id, bought.color);
    if (colorRow.buttons.empty())
        Log::Warning("No colour the player may use; the pattern colour row is empty");
}

ButtonSelectColor* WoodturningPatternUIView::AddColor(const std::string& id, Color color) {
    // The cast relies on colorRow holding only ButtonSelectColor, the kind added below.
    for (ButtonUnlockTinted* b : colorRow.buttons)
        if (b->gameObject().name() == id) return static_cast<ButtonSelectColor*>(b);
    auto& button = PanelButtons::AddColor(world(), colorRow, id, colorCount++, 0);
    button.itemData = ItemDataCollection::Instance(world()).GetColor(id);
    button.SetColor(color);
    button.SetUnlocked(true);
    button.button->onClick.Add([this, b = &button] { SelectButtonColor(b); });
    return &button;
}

void WoodturningPatternUIView::SelectPatternButton(ButtonSelectPattern* button) {
    if (!button) return;
    if (button->IsUnlocked()) {
        Apply(*button);
        return;
    }
    PanelRules::UnlockThen(world(), *button, AdPlacements::Placement_UnlockPattern,
                           &UserData::unlockedPatternIds, [this, button] { Apply(*button); });
}

void WoodturningPatternUIView::Apply(ButtonSelectPattern& button) {
    // Tapping the chosen pattern again keeps its highlight and still sends it to the step.
    if (patternSelectedButton && patternSelectedButton != &button) patternSelectedButton->SetSelected(false);
    patternSelectedButton = &button;
    button.SetSelected(true);
    if (stepPattern) stepPattern->UpdatePatternTexture(button.GetPattern(), button.GetTiling());
}

void WoodturningPatternUIView::SelectButtonColor(ButtonSelectColor* button) {
    if (selectedButton) selectedButton->SetSelected(false);
    selectedButton = button;
    // Null stops here: the highlight is gone, but the step keeps the colour it has.
    if (!button) return;
    button->SetSelected(true);
    if (stepPattern) stepPattern->UpdatePatternColor(button->GetColor());
}

std::string WoodturningPatternUIView::patternButton(size_t index) const {
    return ButtonName(patternRow, index);
}

std::string WoodturningPatternUIView::colorButton(size_t index) const {
    return ButtonName(colorRow, index);
}

}  // namespace ws
