/*
 * Fills the spray step's paint box from the catalogue and the player's profile, and turns taps
 * into paint on the tools. The build runs once, in a fixed order: gradients, catalogue colours,
 * bought colours, then the "+" cell, because cell positions and the pool's order follow from it. A
 * tap passes the interstitial rule, then the lock check, and ends in Apply, which hands the paint
 * to the level's customization or, without one, to the step. The selected button is remembered so
 * the same paint can be put on again whenever the box is enabled.
 */
#include "woodturning/spray/woodturning_spray_ui_view.h"

#include "core/catalogue/button_gradient.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "screens/steps/bought_colors.h"
#include "screens/steps/panel_buttons.h"
#include "services/ad_placements.h"
#include "woodturning/level/panel_rules.h"
#include "woodturning/level/woodturning_skin_customization.h"
#include "woodturning/spray/woodturning_spray_paint_step.h"

namespace ws {

// With 6 gradients, colours 0 to 5 sit above them at (0,0) to (5,0). Colour 6 then goes to (6,0),
// 7 to (6,1) and 8 to (7,0), since past = 2 gives column 6 + 1. With no gradients the pairing
// starts at column 0.
Vector2Int WoodturningSprayUIView::ColorCell(int c, int gradients) {
    if (c < gradients) return {c, 0};
    const int past = c - gradients;
    return {gradients + past / 2, past % 2};
}

void WoodturningSprayUIView::OnEnable() {
    // Returns at once when the box is already built, so re-enabling adds no second set of buttons.
    Initialize();
    // A new level's tools start with their own paint; coming back puts the choice on them again.
    if (selectedButton) Apply(*selectedButton);
}

ButtonSelectColor& WoodturningSprayUIView::AddColorButton(const std::string& name) {
    // The count is read for this button's cell and raised in the same step, so below it already
    // names the next free cell, where the "+" moves to make room.
    const Vector2Int cell = ColorCell(colorCount++, gradientCount);
    auto& button = PanelButtons::AddColor(world(), content, "Color " + name, cell.x, cell.y);
    button.button->onClick.Add([this, b = &button] { SelectColorButtonWithInterAds(b); });
    if (moreButton) {
        const Vector2Int next = ColorCell(colorCount, gradientCount);
        PanelButtons::PlaceMoreButton(content, *moreButton, next.x, next.y);
    }
    return button;
}

void WoodturningSprayUIView::Initialize() {
    // Without a content transform nothing is marked as built, so a later enable tries again.
    if (initialized || !content.content) return;
    initialized = true;
    UserData& user = PanelRules::Profile();
    const ItemDataCollection& catalogue = ItemDataCollection::Instance(world());
    const int level = PanelRules::WoodturningLevel();
    // Must be set before the first AddColorButton, which works out its cell from this count.
    gradientCount = static_cast<int>(catalogue.itemDataColorGradients.size());
    for (int g = 0; g < gradientCount; ++g) {
        const auto& item = catalogue.itemDataColorGradients[g];
        auto& button = PanelButtons::AddColor(world(), content, "Color " + item->id, g, 1);
        button.itemData = item.get();
        button.SetGradient(item->gradient);
        button.button->onClick.Add([this, b = &button] { SelectColorButtonWithInterAds(b); });
        SetUnlockStateAtStart(button, item->id, item.get(), user.unlockedGradientIds, level,
                              PanelRules::TagsOr(tagUnlockSpawner));
    }
    for (const auto& item : catalogue.itemDataColors) {
        ButtonSelectColor& button = AddColorButton(item->id);
        button.itemData = item.get();
        button.SetColor(item->color);
        SetUnlockStateAtStart(button, item->id, item.get(), user.unlockedColorIds, level,
                              PanelRules::TagsOr(tagUnlockSpawner));
    }
    // These come after the catalogue, so a bought colour whose button already exists is found by
    // name and not added twice.
    for (const BoughtColor& bought : BoughtColors::FromProfile(user.unlockedColorIds, catalogue))
        AddBoughtColor(bought.id, bought.color);
    AddMoreButton();

    // The start paint is picked, never bought: a locked one is passed over for the first free one.
    auto& pool = content.buttons;
    // Index 6 needs at least seven buttons; a shorter pool goes to the search below, as does a
    // locked button.
    ButtonUnlockTinted* start =
        static_cast<int>(pool.size()) > kStartButtonIndex ? pool[kStartButtonIndex] : nullptr;
    if (!start || !start->IsUnlocked()) {
        start = nullptr;
        for (ButtonUnlockTinted* b : pool)
            if (b->IsUnlocked()) {
                start = b;
                break;
            }
    }
    if (start)
        SelectButtonColor(static_cast<ButtonSelectColor*>(start));
    else
        Log::Warning("Spray panel: no paint the player may use; the tools keep their own");
}

ButtonSelectColor* WoodturningSprayUIView::AddBoughtColor(const std::string& id, Color color) {
    // The name is built the same way as in AddColorButton, which is what makes the id findable
    // here.
    if (ButtonSelectColor* there = FindButton("Color " + id)) return there;
    ButtonSelectColor& button = AddColorButton(id);
    button.SetColor(color);
    button.SetUnlocked(true);
    return &button;
}

ButtonSelectColor* WoodturningSprayUIView::FindButton(const std::string& name) const {
    for (ButtonUnlockTinted* b : content.buttons)
        if (b->gameObject().name() == name) return static_cast<ButtonSelectColor*>(b);
    return nullptr;
}

void WoodturningSprayUIView::SelectColorButtonWithInterAds(ButtonSelectColor* button) {
    if (!button) return;
    if (!PanelRules::WantsInterstitial(button == selectedButton, button->IsUnlocked())) {
        SelectButtonColor(button);
        return;
    }
    // The button may be destroyed while the advertisement shows, so its life token is checked
    // before the pointer is used again.
    LifeToken life = button->gameObject().lifeToken();
    PanelRules::ShowInterstitialThen(world(), AdPlacements::Placement_SelectColor, [this, life, button] {
        if (!life.expired()) SelectButtonColor(button);
    });
}

// A locked paint leaves the current selection as it is. The unlock's callback comes back into this
// method, which then takes the first branch if the button is unlocked.
void WoodturningSprayUIView::SelectButtonColor(ButtonSelectColor* button) {
    if (!button) return;
    if (button->IsUnlocked()) {
        if (selectedButton && selectedButton != button) selectedButton->SetSelected(false);
        selectedButton = button;
        button->SetSelected(true);
        Apply(*button);
        return;
    }
    // Gradients and colours keep their unlocks in lists of their own.
    const bool gradient = dynamic_cast<const ItemDataColorGradient*>(button->itemData) != nullptr;
    // The chosen member pointer tells the unlock which profile list to use. A button without item
    // data fails the cast and counts as a colour.
    PanelRules::UnlockThen(world(), *button, AdPlacements::Placement_UnlockColor,
                           gradient ? &UserData::unlockedGradientIds : &UserData::unlockedColorIds,
                           [this, button] { SelectButtonColor(button); });
}

void WoodturningSprayUIView::Apply(ButtonSelectColor& button) {
    // The customization goes first because it serves both tools; the step is used only without it.
    // With neither set, the choice stays marked but reaches no tool.
    if (button.IsSingleColor()) {
        if (skinCustomization)
            skinCustomization->UpdateColor(button.GetColor());
        else if (sprayStep)
            sprayStep->SetColor(button.GetColor());
    } else if (const Gradient* gradient = button.GetGradient()) {
        if (skinCustomization)
            skinCustomization->UpdateGradient(*gradient);
        else if (sprayStep)
            sprayStep->SetColor(*gradient);
    }
}

void WoodturningSprayUIView::SetOnMoreColors(std::function<void()> open) {
    onMoreColors = std::move(open);
    // Before the build the gradient count is still unknown, so the "+" is left to Initialize.
    if (initialized) AddMoreButton();
}

void WoodturningSprayUIView::AddMoreButton() {
    if (moreButton || !onMoreColors) return;
    const Vector2Int next = ColorCell(colorCount, gradientCount);
    // The tap reads the member when it happens, so a later SetOnMoreColors changes what the
    // existing "+" opens.
    moreButton = &PanelButtons::AddMoreButton(world(), content, "Button More Colors", next.x, next.y,
                                              [this] { onMoreColors(); });
}

void WoodturningSprayUIView::OnColorPickerUnlock() {
    if (content.buttons.empty()) return;
    if (content.scroll) content.scroll->SetNormalizedPosition(Vector2(1, 0));
    // Relies on the picked colour having been added last; anything added to the pool after it
    // would be taken up instead.
    SelectButtonColor(static_cast<ButtonSelectColor*>(content.buttons.back()));
}

}  // namespace ws
