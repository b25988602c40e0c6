/*
 * Covers the reward chests from the drawing of the prizes to the money in the profile.
 * ChestRewards is checked on its own by many draws, while the popup tests tap chests and buttons
 * by name, with a scripted ad network and a backend that records event names. Each opening uses up
 * a key and pays by its place in the order of opening, and a rewarded ad refills the keys. Coins
 * take time to land, so money is compared only after the payouts have finished.
 */
#include "screens/reward_chest/reward_chest_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/math/random.h"
#include "screens/reward_chest/chest_item.h"
#include "screens/reward_chest/chest_rewards.h"
#include "screens/reward_chest/open_chest_popup_animation.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "tests/screens/level_completed/completion_fixture.h"
#include "tests/screens/screen_fixture.h"
#include "tests/services/scripted_ad_network.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// Over many draws: each pool keeps to its range, the best prize is in the last pool or (after the
// 20 % swap) the middle one, and both swaps happen about as often as they should.
TEST(ChestRewardsTest, PoolsKeepTheirRangesAndTheBestPrizeComesLate) {
    // The fixed seed gives the same draws on each run, so the frequency checks at the end cannot
    // pass once and fail the next time.
    Random random(7);
    int bestInMiddle = 0, lowInMiddle = 0;
    const int draws = 4000;
    for (int n = 0; n < draws; ++n) {
        const ChestRewards r = ChestRewards::Populate(random);
        ASSERT_GE(r.bestPrize, 500);
        ASSERT_LE(r.bestPrize, 999);
        const auto& low = r.pools[0];
        const auto& mid = r.pools[1];
        const auto& high = r.pools[2];
        // The best prize is at least 500 and the other entries of the high pool must stay below
        // 500, so an equal value there can only be the prize itself.
        const bool inHigh = std::count(high.begin(), high.end(), r.bestPrize) == 1;
        const bool inMid = std::count(mid.begin(), mid.end(), r.bestPrize) == 1;
        ASSERT_TRUE(inHigh != inMid) << "the best prize is in one of the two late pools";
        bestInMiddle += inMid;
        int lowCount = 0;
        // Each comparison adds 0 or 1. An untouched low pool counts 3, and a value swapped in from
        // the middle pool lies outside 50 to 149 and brings it down to 2.
        for (int coins : low) lowCount += coins >= 50 && coins < 150;
        ASSERT_GE(lowCount, 2) << "at most one entry swapped in from the middle pool";
        lowInMiddle += lowCount == 2;
        for (int coins : high) ASSERT_TRUE((coins >= 150 && coins < 500) || coins == r.bestPrize) << coins;
    }
    // Out of 4000 draws about 800 should have the prize in the middle pool, and the tolerance of
    // 0.03 accepts 680 to 920.
    EXPECT_NEAR(bestInMiddle / double(draws), 0.2, 0.03);
    EXPECT_NEAR(lowInMiddle / double(draws), 0.3, 0.03);
}

TEST(ChestRewardsTest, ChestsPayByTheOrderOfOpening) {
    ChestRewards r;
    r.pools = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};
    // The pools hold 1 to 9 in order, so the reward equals the opening number: the fourth chest
    // opened pays pools[1][0], which is 4. Counting starts at 1, and 0 and 10 lie outside and pay
    // nothing.
    for (int opened = 1; opened <= 9; ++opened) EXPECT_EQ(r.RewardOf(opened), opened);
    EXPECT_EQ(r.RewardOf(0), 0);
    EXPECT_EQ(r.RewardOf(10), 0);
}

// Keeps the names of the events that reach the analytics service.
class EventNames : public AnalyticsBackend {
public:
    // The names go into the caller's vector, because the backend is handed over to the analytics
    // manager and the test keeps no pointer to it.
    explicit EventNames(std::vector<std::string>& names) : names_(names) {}
    void CheckDependencies(std::function<void(const std::string&)> done) override {
        // Answers within the call, so no frame has to pass before the dependency check is done.
        done(AnalyticsBackend::kAvailable);
    }
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>&) override {
        names_.push_back(name);
    }

private:
    std::vector<std::string>& names_;
};

// The constructor does all the setting up, and its order matters: the services get their test
// doubles before Initialize, the cash counter is made before the popup, and moneyBefore is read
// before a chest can pay. The last 1.5 s let the popup settle before the first tap.
struct RewardChestTest : ScreenFixture {
    AdsManager& ads = AdsManager::Instance(world);
    ScriptedAdNetwork* mediation = nullptr;
    CashInfoView* cash = nullptr;
    RewardChestPopup* popup = nullptr;
    Random random{3};
    int closes = 0;
    int moneyBefore = 0;
    std::vector<std::string> events;

    RewardChestTest() {
        AnalyticsManager& analytics = AnalyticsManager::Instance(world);
        analytics.SetBackend(std::make_unique<EventNames>(events));
        analytics.Initialize();
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        // The manager takes over ownership below, so this plain pointer is how the tests still
        // reach the network.
        mediation = m.get();
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        ads.SetNetworks(nullptr, std::move(m));
        ads.Initialize();
        cash = &CompletionFixture::MakeHudCounter(world);
        popup = &MakeRewardChestPopup(world, nullptr);
        popup->random = &random;
        popup->OnClose = [this] { ++closes; };
        moneyBefore = profile().money();
        Frame();
        popup->Show();
        RunFor(1.5);
    }
    int earned() { return profile().money() - moneyBefore; }
    // True when the named object and its parents are active; it does not look for a Button or ask
    // whether a canvas group takes touches.
    bool Tappable(const std::string& name) {
        GameObject* go = world.Find(name);
        return go && go->activeInHierarchy();
    }
    void OpenChest(int number) {
        // A failed ASSERT leaves only this helper, so the calling test records the failure and
        // goes on.
        ASSERT_TRUE(TapOn("Chest " + std::to_string(number)));
        RunFor(0.3);  // past the chests' double-tap guard
    }
    // Stops after 900 frames even if coins still fly and reports nothing, which leaves the verdict
    // to the checks that follow.
    void WaitForPayouts() {
        for (int i = 0; i < 900 && popup->isPaying(); ++i) Frame();
    }
};

// The first three chests opened, in whatever order, pay the lowest pool; an open chest tapped again
// pays nothing and takes no key.
TEST_F(RewardChestTest, ThreeKeysOpenThreeChestsEachOnce) {
    // A copy made before the first opening, so the expected sum does not depend on what the popup
    // does with its own rewards later.
    const ChestRewards rewards = popup->rewards;
    // The counter's home in the HUD. The popup moves the counter to another parent while it pays
    // and must bring it back here.
    Transform* row = cash->transform().parent();
    EXPECT_EQ(popup->remainingTime, 3);
    // Starting with the last chest shows that position does not matter: it still pays pools[0][0].
    OpenChest(9);
    OpenChest(9);  // open already
    EXPECT_EQ(popup->remainingTime, 2);
    OpenChest(1);
    OpenChest(5);
    EXPECT_EQ(popup->remainingTime, 0);
    EXPECT_EQ(popup->chestIndex, 3);
    OpenChest(2);  // no key left: only the lock sound
    // The list counts from 0, so this is the object named "Chest 2".
    EXPECT_FALSE(popup->chests[1]->isOpen());
    RunFor(1);  // the first chest's coins count in, the others' still fly
    EXPECT_EQ(cash->transform().parent(), popup->backgroundImage->transform().parent())
        << "the counter stands over the dim while coins land on it";
    // WaitForPayouts would not do here, because the parent is checked in each frame. The inner
    // test skips the frame in which the payout ends, when the counter may already be home.
    for (int i = 0; i < 900 && popup->isPaying(); ++i) {
        Frame();
        if (popup->isPaying()) {
            ASSERT_NE(cash->transform().parent(), row) << "until the last chest has paid";
        }
    }
    EXPECT_EQ(cash->transform().parent(), row);
    EXPECT_EQ(earned(), rewards.pools[0][0] + rewards.pools[0][1] + rewards.pools[0][2])
        << "payouts that overlap all land";
    EXPECT_EQ(cash->textCash->text, std::to_string(profile().money()));
    EXPECT_TRUE(Tappable("Button Open 3 More"));
    RunFor(2.5);
    EXPECT_TRUE(Tappable("Button Close Chests"));
    EXPECT_GT(popup->closeButtonCanvasGroup->alpha, 0.99f);
}

TEST_F(RewardChestTest, AnAdGivesThreeMoreKeysAndTheNinthChestCloses) {
    const ChestRewards rewards = popup->rewards;
    int total = 0;
    for (const auto& pool : rewards.pools)
        for (int coins : pool) total += coins;
    // Round 0 opens chests 1 to 3, round 1 opens 4 to 6 and round 2 opens 7 to 9. The last round
    // leaves before the ad, as no chest remains to spend keys on.
    for (int round = 0; round < 3; ++round) {
        for (int k = 1; k <= 3; ++k) OpenChest(round * 3 + k);
        if (round == 2) break;
        ads.LoadRewardAd();
        RunFor(0.3);
        ASSERT_TRUE(TapOn("Button Open 3 More"));
        RunFor(0.3);
        FullScreenAdEvents& events = mediation->Shown(AdFormat::Rewarded);
        events.onRewardEarned();
        Frame();
        events.onClosed();
        // Empties the slot of the finished ad, so the next round looks at its own ad and not at
        // this one.
        mediation->shown[static_cast<int>(AdFormat::Rewarded)].reset();
        RunFor(0.5);
        EXPECT_EQ(popup->remainingTime, 3);
        EXPECT_FALSE(Tappable("Button Open 3 More"));
        EXPECT_FALSE(Tappable("Button Close Chests"));
    }
    // Outside the loop this name is the fixture's list of event names again, not the ad's
    // callbacks. Two are expected because only rounds 0 and 1 ask for an ad.
    EXPECT_EQ(std::count(events.begin(), events.end(), "open_3more_chests"), 2);
    EXPECT_FALSE(Tappable("Button Open 3 More")) << "nothing left to open";
    WaitForPayouts();
    RunFor(0.2);
    EXPECT_EQ(earned(), total);
    // No close button was tapped: the popup goes by itself after the ninth payout, and OnClose
    // runs once.
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(closes, 1);
}

// An ad closed before its reward gives no keys.
TEST_F(RewardChestTest, NoRewardNoKeys) {
    for (int k = 1; k <= 3; ++k) OpenChest(k);
    ads.LoadRewardAd();
    RunFor(0.3);
    ASSERT_TRUE(TapOn("Button Open 3 More"));
    RunFor(0.3);
    FullScreenAdEvents& events = mediation->Shown(AdFormat::Rewarded);
    events.onClosed();
    RunFor(0.5);
    EXPECT_EQ(popup->remainingTime, 0);
    // The offer stays up, so the player can try another ad.
    EXPECT_TRUE(Tappable("Button Open 3 More"));
}

}  // namespace
}  // namespace ws
