/*
 * Runs a shop card from locked to owned. Coins and advertisements are two ways into Unlock, which
 * calls the subclass's Grant, saves the profile, refreshes the buttons and then tells the
 * listener. The subclass supplies the price, the placement and the goods.
 */
#include "woodturning/panels/pack_card_view.h"

#include <algorithm>
#include <cctype>

#include "core/game_hooks.h"
#include "core/locale/localize_manager.h"
#include "core/locale/texts.h"
#include "core/notifications.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads_manager.h"

namespace ws {

namespace {

void SetShown(Button* button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

}  // namespace

void PackCardView::ShowCard(const std::string& name, bool cashFirst) {
    std::string upper = name;
    // toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    if (textName) textName->text = upper;
    if (textCash) textCash->text = std::to_string(Price());
    UpdateButtons();
    // Overrides the choice UpdateButtons has just made, and lasts only until its next call.
    if (cashFirst && !isUnlocked) {
        SetShown(buttonUnlockCash, true);
        SetShown(buttonUnlockAds, false);
    }
}

void PackCardView::UpdateButtons() {
    if (unlockedBadge) unlockedBadge->SetActive(isUnlocked);
    if (isUnlocked) {
        SetShown(buttonUnlockCash, false);
        SetShown(buttonUnlockAds, false);
        return;
    }
    // Without a profile the card counts as not affordable. At a price of 1500, 1499 coins show the
    // advertisement and 1500 the coin button.
    const bool affordable = UserData::current && UserData::current->money() >= Price();
    SetShown(buttonUnlockCash, affordable);
    SetShown(buttonUnlockAds, !affordable);
}

void PackCardView::UnlockWithCash() {
    UserData* profile = UserData::current.get();
    if (isUnlocked || !profile) return;
    if (!profile->Spend(Price(), "the pack " + (textName ? textName->text : std::string()))) {
        Notifications::ShowNoti(Localized(Texts::kNotEnoughCoins));
        return;
    }
    if (GameUtils::cashInfoUpdater) GameUtils::cashInfoUpdater();
    Unlock();
}

void PackCardView::UnlockWithAds() {
    if (isUnlocked) return;
    LifeToken life = lifeToken();
    AdsManager::Instance(world()).ShowRewardAds(Placement(), [this, life] {
        // The card may have been destroyed or bought by other means while the advertisement ran,
        // so both are checked again.
        if (IsAlive(life) && !isUnlocked) Unlock();
    });
}

// Grant comes before Save so that its profile changes are written too.
void PackCardView::Unlock() {
    isUnlocked = true;
    Grant();
    UserData::Save();
    UpdateButtons();
    if (OnUnlocked) OnUnlocked();
}

}  // namespace ws
