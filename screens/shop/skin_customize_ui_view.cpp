/*
 * Keeps one shop tab's buttons in step with the profile and turns taps into unlocks and choices.
 * Refresh works out the locks and the selected button without storing a choice. A tap enters
 * Select, which goes straight to Choose for an unlocked skin, or through an unlock rule to
 * UnlockAction, which ends in Choose too. Choose with apply set is the step that changes the
 * profile's current id and tells the running level. What differs by kind is reached through the
 * member pointers in rules_.
 */
#include "screens/shop/skin_customize_ui_view.h"

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data.h"
#include "core/catalogue/item_data_collection.h"
#include "core/catalogue/unlock_rules.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "screens/shop/skin_view.h"
#include "services/ad_placements.h"

namespace ws {

const SkinKindRules& SkinKindRules::For(SkinKind kind) {
    // Wood boards go on the laser's and the carving board alike; the shop sells them with the
    // laser's tabs, so both go by the laser's level.
    static const SkinKindRules rules[] = {
        {SkinKind::Log, "log",
         [](const ItemDataCollection& c, const std::string& id) -> const ItemData* { return c.GetLog(id); },
         &UserData::unlockedLogIds, &UserData::currentLogId, &UserData::woodturningLevel,
         AdPlacements::Placement_UnlockLog},
        {SkinKind::Table, "table",
         [](const ItemDataCollection& c, const std::string& id) -> const ItemData* { return c.GetTable(id); },
         &UserData::unlockTableIds, &UserData::currentTableId, &UserData::woodturningLevel,
         AdPlacements::Placement_UnlockTable},
        {SkinKind::WoodBoard, "board",
         [](const ItemDataCollection& c, const std::string& id) -> const ItemData* {
             return c.GetWoodBoard(id);
         },
         &UserData::unlockedWoodBoardIds, &UserData::currentWoodBoardId, &UserData::woodLaserLevel,
         AdPlacements::Placement_UnlockWood},
        {SkinKind::Laser, "laser",
         [](const ItemDataCollection& c, const std::string& id) -> const ItemData* { return c.GetLaser(id); },
         &UserData::unlockedLaserIds, &UserData::currentLaserId, &UserData::woodLaserLevel,
         AdPlacements::Placement_UnlockLaser},
    };
    // The enum value is the row number, so the rows must stay in the order of SkinKind: WoodBoard
    // is 2 and finds the third row. A new kind needs its row at the matching place.
    return rules[static_cast<int>(kind)];
}

int SkinCustomizeUIView::Level() const {
    // rules_->level is a pointer to a member, so the same line reads woodturningLevel for logs and
    // tables and woodLaserLevel for boards and lasers.
    return UserData::current ? (*UserData::current).*rules_->level : 1;
}

void SkinCustomizeUIView::Start() {
    Refresh();
}

void SkinCustomizeUIView::Wire() {
    // Refresh calls this at every open and again from Start; without the flag each call would add
    // another handler and one tap would run Select several times.
    if (wired_) return;
    wired_ = true;
    for (ButtonUnlockBase* b : buttons)
        if (b && b->button) b->button->onClick.Add([this, b] { Select(*b); });
}

ButtonUnlockBase* SkinCustomizeUIView::FindButton(const std::string& id) const {
    for (ButtonUnlockBase* b : buttons)
        if (b && b->GetId() == id) return b;
    return nullptr;
}

void SkinCustomizeUIView::Refresh() {
    Wire();
    UserData* profile = UserData::current.get();
    // Without a profile the buttons keep the state they had, though their taps are already wired.
    if (!profile) return;
    std::vector<std::string>& unlocked = profile->*rules_->unlockedIds;
    const int level = Level();
    const TagUnlockSpawner* tags = tagUnlockSpawner ? &*tagUnlockSpawner : nullptr;
    for (ButtonUnlockBase* b : buttons) {
        if (!b) continue;
        // No sound here: a skin that has become unlocked since the last open appears so silently.
        ShowUnlocked(*b, SetUnlockStateAtStart(*b, b->GetId(), b->itemData, unlocked, level, tags), false);
    }
    // The skin in use is the player's whatever the lists say.
    if (ButtonUnlockBase* inUse = FindButton(profile->*rules_->currentId)) {
        // Comes after the loop because it overrides the lock the loop may just have shown. Choose
        // gets apply = false, as the profile already holds this id and the level need not be told.
        inUse->SetUnlocked(true);
        ShowUnlocked(*inUse, true, false);
        if (inUse != selectedButton) Choose(*inUse, false);
    } else if (selectedButton) {
        // The profile's current id matches no button in this tab, so the old highlight and the
        // frame are cleared rather than left on a skin that isn't in use.
        ShowSelected(*selectedButton, false, false);
        selectedButton = nullptr;
        if (selectRectTransform) selectRectTransform->gameObject().SetActive(false);
    }
}

void SkinCustomizeUIView::Select(ButtonUnlockBase& button) {
    if (!button.IsUnlocked()) {
        const int level = Level();
        // Its day or level came while the shop was open: it is the player's for the tap.
        if (UnlockRules::CommonCheckUnlockWithDayOrLevel(button.itemData, level)) {
            UnlockAction(button);
            UserData::Save();
            return;
        }
        // The unlock may finish later, when this view could be gone, so the callback checks the
        // token before it uses this or the button.
        LifeToken life = lifeToken();
        ButtonUnlockBase* target = &button;
        UnlockRules::CommonCheckUnlock(
            world(), button.itemData, rules_->placement,
            [this, life, target] {
                if (IsAlive(life)) UnlockAction(*target);
            },
            level);
        return;
    }
    // A tap on the skin in use stops here, so it neither replays the pop nor calls updateSkin
    // again.
    if (&button == selectedButton) return;
    Choose(button, true);
}

void SkinCustomizeUIView::UnlockAction(ButtonUnlockBase& button) {
    // The id is recorded first, so that by the time Choose makes the skin current and calls
    // updateSkin, the profile already lists it as unlocked.
    if (UserData::current) AddUnlockedId((*UserData::current).*rules_->unlockedIds, button.GetId());
    button.SetUnlocked(true);
    // Coins chime as they are paid; an ad's unlock has a chime of its own.
    const bool watched = button.itemData && button.itemData->currencyType == UnlockCurrency::Ads;
    ShowUnlocked(button, true, watched);
    Choose(button, true);
}

void SkinCustomizeUIView::Choose(ButtonUnlockBase& button, bool apply) {
    // The previous button is released before selectedButton is overwritten, or its highlight would
    // stay on. Choosing the same button again skips this.
    if (selectedButton && selectedButton != &button) ShowSelected(*selectedButton, false, false);
    selectedButton = &button;
    ShowSelected(button, true, apply);
    if (selectRectTransform && button.rectTransform) {
        selectRectTransform->gameObject().SetActive(true);
        selectRectTransform->anchoredPosition = button.rectTransform->anchoredPosition;
    }
    if (!apply) return;
    // Must come before updateSkin, which is given only the kind and puts on whatever skin the
    // profile then names as current.
    if (UserData::current) (*UserData::current).*rules_->currentId = button.GetId();
    if (updateSkin) updateSkin(rules_->kind);
}

void SkinCustomizeUIView::ShowUnlocked(ButtonUnlockBase& button, bool flag, bool sfx) {
    // A button may carry either look or none; each is asked for separately, and a missing one is
    // passed over.
    if (auto* look = button.gameObject().GetComponent<TableView>()) look->SetUnlocked(flag, sfx);
    if (auto* look = button.gameObject().GetComponent<SkinView>()) look->SetUnlocked(flag, sfx);
}

void SkinCustomizeUIView::ShowSelected(ButtonUnlockBase& button, bool flag, bool playAnim) {
    button.SetSelected(flag);
    if (auto* look = button.gameObject().GetComponent<TableView>()) look->SetSelected(flag, playAnim);
    // SkinView has no pop, so playAnim matters to TableView alone.
    if (auto* look = button.gameObject().GetComponent<SkinView>()) look->SetSelected(flag);
}

}  // namespace ws
