#pragma once
// The shared rules by which a tap unlocks a catalogue item: for coins, for a rewarded
// advertisement, or free from a day of play or a level on.
#include <functional>
#include <string>

namespace ws {

class World;
struct ItemData;

struct UnlockRules {
    // Whether the item is free at this moment: no item, a free one, a level item at `level` or
    // beyond, a day item on its day of play or later. Never for coins or advertisements.
    static bool CommonCheckUnlockWithDayOrLevel(const ItemData* itemData, int level);
    // A tap on a locked item. Coins: too few says "NOT ENOUGH COINS"; enough pays, runs
    // `UnlockAction`, saves the profile (the coins and what the action unlocked, in one write),
    // refreshes the counter and plays the unlock sound. Advertisement: a rewarded one at placement
    // `position`, `UnlockAction` and a save when it pays out. Day or level not reached: says which
    // ("UNLOCKED ON DAY 3"). Anything else does nothing.
    static void CommonCheckUnlock(World& world, const ItemData* itemData, const std::string& position,
                                  std::function<void()> UnlockAction, int currentLevel);
    // Only the coin and advertisement cases of CommonCheckUnlock.
    static void CommonCheckUnlockWithAdsOrCash(World& world, const ItemData* itemData,
                                               const std::string& position,
                                               std::function<void()> UnlockAction);
};

}  // namespace ws
