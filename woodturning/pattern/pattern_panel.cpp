#include "woodturning/pattern/pattern_panel.h"

#include "core/catalogue/button_gradient.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "screens/ui_kit.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"

namespace ws {

void WoodturningPatternUIView::Initialize() {
    if (initialized || !patternRow.content || !colorRow.content) return;
    initialized = true;
    UserData::Load(false);
    UserData& user = *UserData::current;
    const ItemDataCollection& catalogue = ItemDataCollection::Instance(world());
    // Locked items are left out until the panels learn to sell them.
    int column = 0;
    for (const auto& item : catalogue.itemDataPatterns) {
        if (!IsUnlockedAtStart(item->id, item.get(), user.unlockedPatternIds, user.woodturningLevel))
            continue;
        auto& button = AddItemButton<ButtonSelectPattern>(world(), patternRow, item->id, column++, 0);
        button.itemData = item.get();
        button.SetUnlocked(true);
        auto& look = button.transform().Find("Look")->gameObject().AddComponent<UIImage>();
        look.color = Palette::woodDark;
        look.raycastTarget = false;
        button.patternImage = &look;
        button.SetPattern(item->texture.Get());
        button.SetTiling(item->scale);
        button.button->onClick.Add([this, b = &button] { SelectPatternButton(b); });
    }
    column = 0;
    // The colours the player may spray are the pattern's colours too.
    for (const auto& item : catalogue.itemDataColors) {
        if (!IsUnlockedAtStart(item->id, item.get(), user.unlockedColorIds, user.woodturningLevel)) continue;
        auto& button = AddItemButton<ButtonSelectColor>(world(), colorRow, item->id, column++, 0);
        button.itemData = item.get();
        button.SetUnlocked(true);
        auto& swatch = button.transform().Find("Look")->gameObject().AddComponent<ButtonGradient>();
        swatch.raycastTarget = false;
        button.gradientImage = &swatch;
        button.SetColor(item->color);
        button.button->onClick.Add([this, b = &button] { SelectButtonColor(b); });
    }
    if (patternRow.buttons.empty()) Log::Warning("No pattern the player may use; the pattern row is empty");
    if (colorRow.buttons.empty())
        Log::Warning("No colour the player may use; the pattern colour row is empty");
}

void WoodturningPatternUIView::SelectPatternButton(ButtonSelectPattern* button) {
    if (!button || !button->IsUnlocked()) return;
    if (patternSelectedButton) patternSelectedButton->SetSelected(false);
    patternSelectedButton = button;
    button->SetSelected(true);
    if (stepPattern) stepPattern->UpdatePatternTexture(button->GetPattern(), button->GetTiling());
}

void WoodturningPatternUIView::SelectButtonColor(ButtonSelectColor* button) {
    if (selectedButton) selectedButton->SetSelected(false);
    selectedButton = button;
    if (!button) return;
    button->SetSelected(true);
    if (stepPattern) stepPattern->UpdatePatternColor(button->GetColor());
}

}  // namespace ws
