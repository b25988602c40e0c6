/*
 * Checks when an item counts as free, what a tap on a locked one does, and that a purchase
 * outlives a restart. The tests set money, day and unlocked ids in the fixture's loaded profile,
 * then call UnlockRules. Results are read back from that profile, from the messages gathered in
 * `notes` and from an AdsManager event. The unlock action handed to the rules adds an id to the
 * profile, so finding the id there shows that the action ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/button_unlock_base.h"
#include "core/catalogue/item_data.h"
#include "core/catalogue/unlock_rules.h"
#include "core/game_hooks.h"
#include "engine/world.h"
#include "services/ads_manager.h"
#include "tests/core/profile/profile_fixture.h"

namespace ws {
namespace {

ItemData Item(UnlockCurrency currency, int amount) {
    ItemData item;
    item.id = "log_oak";
    item.currencyType = currency;
    item.amount = amount;
    return item;
}

struct UnlockRulesTest : ProfileFixture {
    World world;
    std::vector<std::string> notes;

    UnlockRulesTest() {
        LoadProfile();
        GameUtils::notificationSink = [this](const std::string& m) { notes.push_back(m); };
    }

    // Follows UserData::current on each call rather than keeping a reference, so after Restart()
    // and LoadProfile() it reads whichever profile is current then.
    UserData& profile() { return *UserData::current; }
    // What the selection screens pass as the unlock action.
    std::function<void()> Unlock(const std::string& id) {
        // The id is captured by value, so the action doesn't depend on the caller's string still
        // being there; the profile is looked up only when the action runs.
        return [id] { AddUnlockedId(UserData::current->unlockedLogIds, id); };
    }
    bool Has(const std::string& id) {
        const auto& ids = profile().unlockedLogIds;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(UnlockRulesTest, WhetherAnItemIsFreeNow) {
    struct Case {
        UnlockCurrency currency;
        int amount, level, day;
        bool free;
    } cases[] = {
        {UnlockCurrency::None, 0, 1, 1, true},
        {UnlockCurrency::Level, 5, 4, 9, false},
        {UnlockCurrency::Level, 5, 5, 1, true},
        {UnlockCurrency::Day, 3, 9, 2, false},
        {UnlockCurrency::Day, 3, 1, 3, true},
        {UnlockCurrency::Cash, 0, 99, 99, false},  // coins are always paid by a tap
        {UnlockCurrency::Ads, 1, 99, 99, false},
        {static_cast<UnlockCurrency>(1234), 0, 99, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.currency)) + " " + std::to_string(c.amount));
        // The day comes from the profile but the level is an argument, so some rows set one high
        // and the other low: day 9 doesn't free a level 5 item at level 4, nor does level 9 free a
        // day 3 item on day 2.
        profile().dayActive = c.day;
        ItemData item = Item(c.currency, c.amount);
        EXPECT_EQ(UnlockRules::CommonCheckUnlockWithDayOrLevel(&item, c.level), c.free);
    }
    EXPECT_TRUE(UnlockRules::CommonCheckUnlockWithDayOrLevel(nullptr, 0));
}

TEST_F(UnlockRulesTest, ATapOnALockedItem) {
    struct Case {
        const char* what;
        UnlockCurrency currency;
        int amount, money, day, level;
        bool adsOrCashOnly;
        bool unlocks;
        int moneyAfter;
        const char* note;  // "" for none
    } cases[] = {
        {"coins exactly at the price", UnlockCurrency::Cash, 250, 250, 1, 1, false, true, 0, ""},
        {"one coin short", UnlockCurrency::Cash, 250, 249, 1, 1, false, false, 249, "NOT ENOUGH COINS"},
        {"a negative price pays nothing out", UnlockCurrency::Cash, -50, 10, 1, 1, false, true, 10, ""},
        {"day not reached", UnlockCurrency::Day, 3, 900, 2, 1, false, false, 900, "UNLOCKED ON DAY 3"},
        {"day reached: the screen unlocks it", UnlockCurrency::Day, 3, 900, 3, 1, false, false, 900, ""},
        {"level not reached", UnlockCurrency::Level, 5, 900, 1, 4, false, false, 900, "UNLOCKED ON LEVEL 5"},
        {"level reached", UnlockCurrency::Level, 5, 900, 1, 5, false, false, 900, ""},
        {"an advertisement nobody fills", UnlockCurrency::Ads, 0, 900, 1, 1, false, false, 900, ""},
        {"a free item", UnlockCurrency::None, 0, 900, 1, 1, false, false, 900, ""},
        {"coins through the short rule", UnlockCurrency::Cash, 100, 100, 1, 1, true, true, 0, ""},
        {"no day through the short rule", UnlockCurrency::Day, 3, 900, 2, 1, true, false, 900, ""},
    };
    // Counted over the whole table, not per row: only the Ads row may raise it, so a second event
    // from a row with another currency fails the test.
    int notReady = 0;
    AdsManager::Instance(world).OnRewardedAdsNotReadyCauseLoading.Add([&] { ++notReady; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one profile, so notes, money and owned ids are put back first; otherwise
        // the oak bought in the first row would still make Has() true in the next.
        notes.clear();
        profile().OverrideMoney(c.money);
        profile().dayActive = c.day;
        profile().unlockedLogIds = {"log_pine"};
        ItemData item = Item(c.currency, c.amount);
        // The short rule takes no level and stays silent on a day not reached, where the full rule
        // gives a note for the same item.
        if (c.adsOrCashOnly)
            UnlockRules::CommonCheckUnlockWithAdsOrCash(world, &item, "unlock_log", Unlock(item.id));
        else
            UnlockRules::CommonCheckUnlock(world, &item, "unlock_log", Unlock(item.id), c.level);
        EXPECT_EQ(Has(item.id), c.unlocks);
        EXPECT_EQ(profile().money(), c.moneyAfter);
        EXPECT_EQ(notes, std::string(c.note).empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.note});
    }
    EXPECT_EQ(notReady, 1) << "the one advertisement asked for said it wasn't ready";
}

// A purchase reaches storage at once, the coins and the item in one write, so a process killed
// right after the tap keeps both or neither.
TEST_F(UnlockRulesTest, APurchaseIsSavedWithWhatItBought) {
    profile().OverrideMoney(300);
    ItemData item = Item(UnlockCurrency::Cash, 120);
    UnlockRules::CommonCheckUnlock(world, &item, "unlock_log", Unlock(item.id), 1);
    // No save is asked for between the purchase and the restart. What is read back must be 300 -
    // 120 = 180 coins together with the oak.
    Restart();
    LoadProfile();
    EXPECT_EQ(profile().money(), 180);
    EXPECT_TRUE(Has("log_oak"));
}

}  // namespace
}  // namespace ws
