/*
 * Answers whether a catalogue item is free and carries out a tap on one that may not be. The query
 * only reads the item and the loaded profile, while the two tap handlers pick a route by the
 * item's currency and share the file's two local helpers. The coin helper finishes the unlock
 * before it returns; the advertisement helper hands the unlock to a callback. Either way the
 * profile is saved after the unlock action, so what the action changed in it is part of that save.
 */
#include "core/catalogue/unlock_rules.h"

#include <algorithm>

#include "core/audio/audio_utils.h"
#include "core/catalogue/item_data.h"
#include "core/game_hooks.h"
#include "core/locale/localize_manager.h"
#include "core/locale/texts.h"
#include "core/notifications.h"
#include "core/profile/user_data.h"
#include "engine/log.h"
#include "services/ads_manager.h"

namespace ws {

namespace {

void PayWithCoins(const ItemData& item, std::function<void()>& unlockAction) {
    UserData* profile = UserData::current.get();
    if (!profile) {
        Log::Warning("No profile is loaded, so '" + item.id + "' can't be bought");
        return;
    }
    // A negative price would pay the player for the item.
    const int price = std::max(item.amount, 0);
    // Charging comes before the unlock action, and a refusal returns here, so an item that wasn't
    // paid for is never unlocked. An amount of -20 is charged as 0.
    if (!profile->Spend(price, "'" + item.id + "'")) {
        Notifications::ShowNoti(Localized(Texts::kNotEnoughCoins));
        return;
    }
    if (unlockAction) unlockAction();
    UserData::Save();
    if (GameUtils::cashInfoUpdater) GameUtils::cashInfoUpdater();
    AudioUtils::PlayUnlockCoin();
}

void WatchForUnlock(World& world, const std::string& position, std::function<void()> unlockAction) {
    // The callback owns the action, so it doesn't depend on this function's parameter still
    // existing when the advertisement pays out.
    AdsManager::Instance(world).ShowRewardAds(position, [action = std::move(unlockAction)] {
        if (action) action();
        UserData::Save();
    });
}

}  // namespace

bool UnlockRules::CommonCheckUnlockWithDayOrLevel(const ItemData* itemData, int level) {
    // No item counts as free here, whereas the tap handlers below do nothing for one.
    if (!itemData) return true;
    switch (itemData->currencyType) {
        case UnlockCurrency::None:
            return true;
        case UnlockCurrency::Level:
            return level >= itemData->amount;
        case UnlockCurrency::Day:
            // Without a loaded profile a day item stays locked. With one, an amount of 3 opens
            // from dayActive 3 on.
            return UserData::current && UserData::current->dayActive >= itemData->amount;
        default:
            return false;
    }
}

void UnlockRules::CommonCheckUnlock(World& world, const ItemData* itemData, const std::string& position,
                                    std::function<void()> UnlockAction, int currentLevel) {
    if (!itemData) return;
    switch (itemData->currencyType) {
        case UnlockCurrency::Cash:
            PayWithCoins(*itemData, UnlockAction);
            break;
        case UnlockCurrency::Ads:
            WatchForUnlock(world, position, std::move(UnlockAction));
            break;
        case UnlockCurrency::Day: {
            int day = UserData::current ? UserData::current->dayActive : 0;
            // A day already reached shows no message and doesn't run `UnlockAction` either; the
            // level case works the same way.
            if (day < itemData->amount)
                Notifications::ShowNoti(Localized(Texts::kUnlockedOnDay, std::to_string(itemData->amount)));
            break;
        }
        case UnlockCurrency::Level:
            if (currentLevel < itemData->amount)
                Notifications::ShowNoti(Localized(Texts::kUnlockedOnLevel, std::to_string(itemData->amount)));
            break;
        default:
            break;
    }
}

void UnlockRules::CommonCheckUnlockWithAdsOrCash(World& world, const ItemData* itemData,
                                                 const std::string& position,
                                                 std::function<void()> UnlockAction) {
    if (!itemData) return;
    if (itemData->currencyType == UnlockCurrency::Cash)
        PayWithCoins(*itemData, UnlockAction);
    else if (itemData->currencyType == UnlockCurrency::Ads)
        WatchForUnlock(world, position, std::move(UnlockAction));
}

}  // namespace ws
