/*
 * Fills the paint box from the catalogue and turns a tap into paint on the can. Enabling the
 * screen builds the buttons once and selects a starting paint. A tap goes to SelectButtonColor,
 * which either applies the paint through skinCustomization or starts an unlock whose success leads
 * back to the same method. selectedButton is the one record of the choice: it is applied again
 * when the screen is enabled and emptied when the step starts a new mask. DONE and RESET pass
 * through an interstitial to the callbacks the step assigns.
 */
#include "laser/spray/wood_laser_spray_ui_view.h"

#include "carving/spray/tutorial_curl.h"
#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data_collection.h"
#include "core/catalogue/tag_unlock.h"
#include "core/catalogue/unlock_rules.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "laser/wood_laser_skin_customization.h"
#include "screens/steps/panel_buttons.h"
#include "screens/steps/step_panel.h"
#include "services/ad_placements.h"

namespace ws {

namespace {

// Lower than the shop's and as wide as the button, so a tag stays readable in a packed strip.
const TagUnlockSpawner& BoxTags() {
    // Built on first use from a copy of the default, so the changes below stay with this screen.
    static const TagUnlockSpawner tags = [] {
        TagUnlockSpawner t = TagUnlockSpawner::Default();
        t.anchoredPosition = Vector2(0, -40);
        t.scale = 0.85f;
        t.widthOfButton = 0.96f;
        return t;
    }();
    return tags;
}

// Also false for a button without item data, since the cast of a null pointer gives null.
bool IsGradient(const ButtonSelectColor& button) {
    return dynamic_cast<const ItemDataColorGradient*>(button.itemData) != nullptr;
}

}  // namespace

int WoodLaserSprayUIView::LaserLevel() {
    return UserData::current ? UserData::current->woodLaserLevel : 1;
}

// Gradients fill row 1, so the first colours go above them one to a column, and later ones fill
// both rows. With 4 gradients, colours 0 to 3 take (0, 0) to (3, 0), colour 4 takes (4, 0), colour
// 5 (4, 1) and colour 6 (5, 0).
Vector2Int WoodLaserSprayUIView::ColorCell(int c, int gradients) {
    if (c < gradients) return {c, 0};
    const int past = c - gradients;
    return {gradients + past / 2, past % 2};
}

// Puts the chosen paint back on the can each time the screen is enabled. After ClearSelection
// there is none, and the can is left alone.
void WoodLaserSprayUIView::OnEnable() {
    Initialize();
    if (selectedButton) SelectButtonColor(selectedButton);
}

ButtonSelectColor& WoodLaserSprayUIView::AddGradientButton(const ItemDataColorGradient& item) {
    auto& button = PanelButtons::AddColor(world(), content, "Color " + item.id, gradientIndex++, 1);
    button.itemData = &item;
    button.SetGradient(item.gradient);
    button.button->onClick.Add([this, b = &button] { SelectColorButtonWithInterAds(b); });
    return button;
}

ButtonSelectColor& WoodLaserSprayUIView::AddColorButton(const ItemDataColor& item) {
    // Needs gradientCount already set, or the colours would be laid over the gradients' columns.
    const Vector2Int cell = ColorCell(colorIndex++, gradientCount);
    auto& button = PanelButtons::AddColor(world(), content, "Color " + item.id, cell.x, cell.y);
    button.itemData = &item;
    button.SetColor(item.color);
    button.button->onClick.Add([this, b = &button] { SelectColorButtonWithInterAds(b); });
    return button;
}

void WoodLaserSprayUIView::Initialize() {
    // Without its row the view stays uninitialized, so a later enable can still build it.
    // MakeWoodLaserSprayScreen adds the component before it sets the row.
    if (initialized || !content.content) return;
    initialized = true;
    if (!UserData::current) UserData::Load(false);
    UserData& user = *UserData::current;
    const ItemDataCollection& catalogue = ItemDataCollection::Instance(world());
    const int level = LaserLevel();
    const TagUnlockSpawner* tags = tagUnlockSpawner ? tagUnlockSpawner : &BoxTags();
    // Counted before any colour is added, because ColorCell places the colours by it.
    gradientCount = static_cast<int>(catalogue.itemDataColorGradients.size());
    for (const auto& item : catalogue.itemDataColorGradients) {
        ButtonSelectColor& button = AddGradientButton(*item);
        SetUnlockStateAtStart(button, item->id, item.get(), user.unlockedGradientIds, level, tags);
    }
    for (const auto& item : catalogue.itemDataColors) {
        ButtonSelectColor& button = AddColorButton(*item);
        SetUnlockStateAtStart(button, item->id, item.get(), user.unlockedColorIds, level, tags);
    }
    colorCount = colorIndex;

    // The start paint is picked, never bought: a locked one is passed over for the first free one.
    auto& pool = content.buttons;
    // The index runs over gradients and colours together: with 4 gradients, 6 is the third colour.
    // A box of six buttons or fewer has no such entry and goes to the search below.
    ButtonUnlockTinted* start = static_cast<int>(pool.size()) > kStartButtonIndex ? pool[kStartButtonIndex] : nullptr;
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
        Log::Warning("Laser spray box: no paint the player may use; the can keeps its own");
}

// Goes straight to the selection; no interstitial is asked for here.
void WoodLaserSprayUIView::SelectColorButtonWithInterAds(ButtonSelectColor* button) {
    SelectButtonColor(button);
}

void WoodLaserSprayUIView::SelectButtonColor(ButtonSelectColor* button) {
    if (!button) return;
    // The earlier choice stays marked and on the can while an unlock runs, and is replaced only if
    // the unlock succeeds.
    if (!button->IsUnlocked()) {
        UnlockAndSelect(*button);
        return;
    }
    if (selectedButton && selectedButton != button) selectedButton->SetSelected(false);
    selectedButton = button;
    button->SetSelected(true);
    Apply(*button);
}

// The callback may run after the button is gone, so it checks the life token before touching
// anything. The list is held as a pointer to member and looked up in whichever profile is current
// when the callback runs.
void WoodLaserSprayUIView::UnlockAndSelect(ButtonSelectColor& button) {
    if (!button.itemData) return;
    LifeToken life = button.gameObject().lifeToken();
    ButtonSelectColor* b = &button;
    auto unlockedIds = IsGradient(button) ? &UserData::unlockedGradientIds : &UserData::unlockedColorIds;
    UnlockRules::CommonCheckUnlock(
        world(), button.itemData, AdPlacements::Placement_UnlockColor,
        [this, life, b, unlockedIds] {
            if (life.expired()) return;
            if (UserData::current) AddUnlockedId((*UserData::current).*unlockedIds, b->GetId());
            // Must come before the selection, which would otherwise find the button locked and
            // start the unlock again.
            b->SetUnlocked(true);
            SelectButtonColor(b);
        },
        LaserLevel());
}

void WoodLaserSprayUIView::Apply(ButtonSelectColor& button) {
    // Without a skin customization the button is still marked as chosen, but no paint changes.
    if (!skinCustomization) return;
    if (button.IsSingleColor())
        skinCustomization->UpdateColor(button.GetColor());
    else if (const Gradient* gradient = button.GetGradient())
        skinCustomization->UpdateGradient(*gradient);
}

// Only the mark goes; the can's colour isn't touched. The step calls this just after giving the
// can the level's colour for a new mask.
void WoodLaserSprayUIView::ClearSelection() {
    if (selectedButton) selectedButton->SetSelected(false);
    selectedButton = nullptr;
}

void WoodLaserSprayUIView::SetFinishButtonActive(bool flag) {
    SetFinishButtonEnabled(flag);
    SetResetButtonActive(flag);
}

void WoodLaserSprayUIView::SetResetButtonActive(bool flag) {
    if (buttonReset) buttonReset->SetActive(flag);
}

// Leads to the step's SprayStepDone, so it ends the current mask, not the whole step.
void WoodLaserSprayUIView::Finish() {
    AfterInterstitial(AdPlacements::Placement_WoodlaserSprayPaperFinish, &OnFinish);
}

void WoodLaserSprayUIView::ResetState() {
    AfterInterstitial(AdPlacements::Placement_WoodlaserSprayPaperReset, &OnReset);
}

// Leaves skinCustomization unset, so the caller has to supply it before a tap can change the can's
// paint.
LaserSprayScreen MakeWoodLaserSprayScreen(World& world, Transform* parent, int sortingOrder) {
    StepPanel panel = MakeStepPanel(world, parent, "Laser Spray Screen", nullptr, nullptr, sortingOrder);
    auto& view = panel.canvas->gameObject().AddComponent<WoodLaserSprayUIView>();
    WoodLaserSprayUIView* self = &view;
    panel.buttonDone->onClick.Add([self] { self->Finish(); });
    panel.buttonReset->onClick.Add([self] { self->ResetState(); });
    // FinishButtonObject returns this, which is how the base view gets at the DONE button.
    view.buttonFinish = &panel.buttonDone->gameObject();
    view.buttonReset = &panel.buttonReset->gameObject();
    constexpr float kWidth = 1000, kCell = 120;
    // The 2 matches rows 0 and 1, the only ones that ColorCell and the gradients use.
    view.content = MakeItemButtonRow(world, &panel.toolRow->transform(), "Color Row", Vector2(0), kWidth, 2, kCell);
    view.tutorialCurl = &MakeTutorialCurl(world, &panel.canvas->transform());
    RectTransform* rect = panel.canvas->GetComponent<RectTransform>();
    return {&view, panel.canvas, rect};
}

}  // namespace ws
