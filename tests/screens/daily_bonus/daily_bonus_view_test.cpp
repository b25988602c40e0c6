#include "screens/daily_bonus/daily_bonus_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/wall_clock.h"
#include "engine/ui/text.h"
#include "screens/cash_info_view.h"
#include "screens/daily_bonus/daily_bonus_animation.h"
#include "screens/daily_bonus/daily_bonus_element.h"
#include "screens/daily_bonus/daily_bonus_utility.h"
#include "services/ads_manager.h"
#include "services/remote_config_manager.h"
#include "tests/screens/level_completed/completion_fixture.h"
#include "tests/screens/screen_fixture.h"
#include "tests/services/scripted_ad_network.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

TEST(DailyBonusUtilityTest, TheWaitReadsAsHoursMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    for (Case c : {Case{3725, "01:02:05"}, Case{59, "00:00:59"}, Case{0, "00:00:00"}, Case{-4, "00:00:00"},
                   Case{86399, "23:59:59"}, Case{100 * 3600, "100:00:00"}}) {
        std::string text = "left over";
        DailyBonusUtility::ToHourMinuteSecond(text, c.seconds);
        EXPECT_EQ(text, c.text) << c.seconds;
    }
}

// The game's calendar, a coin counter, the popup, and an advertising network the test answers.
struct DailyBonusTest : ScreenFixture {
    FixedWallClock calendar{{2027, 1, 2, 10, 0, 0}};
    AdsManager& ads = AdsManager::Instance(world);
    ScriptedAdNetwork* mediation = nullptr;
    CashInfoView* cash = nullptr;
    DailyBonusView* view = nullptr;
    int moneyBefore = 0;

    DailyBonusTest() {
        WallClock::SetCurrent(&calendar);
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        mediation = m.get();
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        ads.SetNetworks(nullptr, std::move(m));
        ads.Initialize();
        cash = &CompletionFixture::MakeHudCounter(world);
        view = &MakeDailyBonusView(world, nullptr);
        profile().SetDailyBonusTime(calendar.Now().Date());  // due
        moneyBefore = profile().money();
        Frame();
    }
    ~DailyBonusTest() override { WallClock::SetCurrent(nullptr); }

    void Open() {
        view->Show();
        RunFor(1.5);  // the entrance lands
    }
    bool Shown(GameObject* go) const { return go && go->activeInHierarchy(); }
    int earned() { return profile().money() - moneyBefore; }
    void WaitForPayout() {
        for (int i = 0; i < 600 && view->isPaying(); ++i) Frame();
    }
    bool rewardedOnScreen() const { return mediation->shown[static_cast<int>(AdFormat::Rewarded)].has_value(); }
    // The rewarded ad on screen reports `earn` (or not) and closes.
    void AnswerRewarded(bool earn) {
        ASSERT_TRUE(rewardedOnScreen());
        FullScreenAdEvents& events = mediation->Shown(AdFormat::Rewarded);
        if (earn) events.onRewardEarned();
        Frame();
        events.onClosed();
        mediation->shown[static_cast<int>(AdFormat::Rewarded)].reset();
        RunFor(0.5);
    }
};

TEST_F(DailyBonusTest, TilesShowTheCycleAndADayPastItGoesRound) {
    struct Case {
        int stored;
        int day;  // the tile lit
    };
    for (Case c : {Case{0, 0}, Case{7, 7}, Case{24, 24}, Case{30, 5}, Case{25, 0}}) {
        SCOPED_TRACE(c.stored);
        profile().dailyBonusIndex = c.stored;
        Open();
        EXPECT_EQ(profile().dailyBonusIndex, c.day);
        for (int i = 0; i < 25; ++i) {
            const DailyBonusElement& tile = *view->elements[i];
            const int expected = i < c.day ? DailyBonusElement::kReceived
                                           : i == c.day ? DailyBonusElement::kCurrent : DailyBonusElement::kPending;
            EXPECT_EQ(tile.state, expected) << i;
            EXPECT_EQ(tile.mask->gameObject().activeSelf(), i < c.day) << i;
            EXPECT_EQ(tile.text->text, std::to_string(DailyBonusUtility::kDefaultBonus[i])) << i;
        }
        view->Hide();
    }
}

TEST_F(DailyBonusTest, NothingIsTakenUntilTheEntranceHasLanded) {
    view->Show();
    Frame();
    EXPECT_FALSE(view->animation->landed());
    TapOn("Button Claim");
    RunFor(0.2);
    EXPECT_FALSE(view->isPaying());
    EXPECT_TRUE(DailyBonusUtility::IsDue());
    RunFor(1.5);
    EXPECT_TRUE(view->animation->landed());
    EXPECT_FALSE(view->blocker->activeSelf());
    ASSERT_TRUE(TapOn("Button Claim"));
    EXPECT_TRUE(view->isPaying());
}

TEST_F(DailyBonusTest, AClaimPaysTheDayMovesTheCycleOnAndWaitsForMidnight) {
    struct Case {
        int day;
        int coins;
        int next;
    };
    for (Case c : {Case{0, 250, 1}, Case{4, 500, 5}, Case{24, 1200, 0}}) {
        SCOPED_TRACE(c.day);
        profile().SetDailyBonusTime(calendar.Now().Date());
        profile().dailyBonusIndex = c.day;
        moneyBefore = profile().money();
        Open();
        ASSERT_TRUE(TapOn("Button Claim"));
        TapOn("Button Claim");  // the second tap of a double tap
        EXPECT_TRUE(view->blocker->activeSelf() || view->isPaying());
        WaitForPayout();
        EXPECT_EQ(earned(), c.coins);
        EXPECT_EQ(cash->textCash->text, std::to_string(profile().money()));
        EXPECT_EQ(profile().dailyBonusIndex, c.next);
        EXPECT_EQ(profile().GetDailyBonusTime(), (DateTime{2027, 1, 3, 0, 0, 0}));
        EXPECT_FALSE(Shown(view->claimButton));
        EXPECT_TRUE(Shown(view->nextDayButton));
        // Fourteen hours to midnight, less the real seconds since the claim.
        EXPECT_EQ(view->textTime->text.rfind("13:59:5", 0), 0u) << view->textTime->text;
        // Kept: the next start finds the day used up and the coins in.
        const nlohmann::json stored = Preferences(folder.path).GetJson(UserData::kPreferenceKey);
        EXPECT_EQ(stored["money"], profile().money());
        EXPECT_EQ(stored["dailyBonusIndex"], c.next);
        view->Hide();
    }
}

// The coins land on the counter in plain sight: while they fly and count in, the counter stands
// where it stood but in the popup's own tree just over its dim; then it is back in its row. A popup
// that goes away meanwhile sends it home too.
TEST_F(DailyBonusTest, TheCounterComesUpOverTheDimWhileTheCoinsLand) {
    Transform* row = cash->transform().parent();
    const int index = cash->transform().GetSiblingIndex();
    const Vector3 at = cash->transform().position();
    Transform* dim = &view->backgroundImage->transform();
    auto overTheDim = [&] {
        return cash->transform().parent() == dim->parent() &&
               cash->transform().GetSiblingIndex() == dim->GetSiblingIndex() + 1;
    };
    auto atHome = [&] {
        return cash->transform().parent() == row && cash->transform().GetSiblingIndex() == index &&
               glm::distance(cash->transform().position(), at) < 0.5f;
    };
    for (bool closedMidway : {false, true}) {
        SCOPED_TRACE(closedMidway ? "the popup goes away midway" : "the payout runs to its end");
        profile().SetDailyBonusTime(calendar.Now().Date());
        Open();
        EXPECT_TRUE(atHome()) << "dimmed with the menu while the popup only shows";
        ASSERT_TRUE(TapOn("Button Claim"));
        RunFor(0.5);  // the coins are on their way
        ASSERT_TRUE(view->isPaying());
        EXPECT_TRUE(overTheDim());
        EXPECT_LT(glm::distance(cash->transform().position(), at), 0.5f) << "where it stood";
        if (closedMidway) {
            view->gameObject().SetActive(false);
            Frame();
        } else {
            WaitForPayout();
        }
        EXPECT_TRUE(atHome());
        EXPECT_TRUE(cash->gameObject().activeInHierarchy());
        view->Hide();
    }
}

// Coins paid elsewhere while the bonus counts in are kept: the count adds, it never sets a total.
TEST_F(DailyBonusTest, CoinsPaidMeanwhileAreKept) {
    Open();
    ASSERT_TRUE(TapOn("Button Claim"));
    RunFor(1.2);  // the flight has landed; the count runs
    ASSERT_TRUE(view->isPaying());
    profile().Earn(1000, "a level cleared meanwhile");
    WaitForPayout();
    EXPECT_EQ(earned(), 1000 + 250);
}

// The doubled claim uses up the day only when its ad pays: an ad closed early, or none to show,
// leaves the bonus as it was, still to be claimed.
TEST_F(DailyBonusTest, TheDoubledClaimWaitsForTheAdsReward) {
    profile().dailyBonusIndex = 24;
    ads.LoadRewardAd();
    Open();
    ASSERT_TRUE(TapOn("Button Claim X2"));
    RunFor(0.3);
    AnswerRewarded(false);
    EXPECT_EQ(earned(), 0);
    EXPECT_TRUE(DailyBonusUtility::IsDue());
    EXPECT_EQ(profile().dailyBonusIndex, 24);
    EXPECT_TRUE(Shown(view->claimButton));
    EXPECT_FALSE(view->isPaying());

    ads.LoadRewardAd();
    RunFor(0.3);
    ASSERT_TRUE(TapOn("Button Claim X2"));
    RunFor(0.3);
    AnswerRewarded(true);
    WaitForPayout();
    EXPECT_EQ(earned(), 2400);
    EXPECT_EQ(profile().dailyBonusIndex, 0);
    EXPECT_FALSE(DailyBonusUtility::IsDue());
}

TEST_F(DailyBonusTest, NoAdToShowLosesNothing) {
    mediation->decide = [](AdFormat, const std::string&) { return false; };
    Open();
    ASSERT_TRUE(TapOn("Button Claim X2"));
    RunFor(2);
    EXPECT_EQ(earned(), 0);
    EXPECT_TRUE(DailyBonusUtility::IsDue());
    EXPECT_EQ(profile().dailyBonusIndex, 0);
    EXPECT_TRUE(Shown(view->claimX2Button));
}

// A bonus claimed at 23:59 is due again at midnight, and the popup sees every wait run out, the
// second as well as the first.
TEST_F(DailyBonusTest, TheCountdownComesBackToTheClaimAfterEveryWait) {
    calendar.Set({2027, 1, 2, 23, 59, 0});
    Open();
    for (int claim = 1; claim <= 2; ++claim) {
        SCOPED_TRACE(claim);
        ASSERT_TRUE(TapOn("Button Claim"));
        WaitForPayout();
        ASSERT_TRUE(Shown(view->clockObject));
        const int left = static_cast<int>(DailyBonusUtility::GetRemainingTime());
        EXPECT_EQ(left, claim == 1 ? 60 : 86400 - 1) << "waiting for the next midnight";
        // The wall clock and the real one move on together to just past midnight.
        calendar.Advance(left + 1);
        clock.Advance(left + 1);
        Frame();
        RunFor(0.1);
        EXPECT_TRUE(Shown(view->claimButton)) << "the wait ran out";
        EXPECT_FALSE(Shown(view->clockObject));
        EXPECT_FALSE(Shown(view->nothanksButton));
        RunFor(0.5);  // the buttons' double-tap guard
    }
    EXPECT_EQ(profile().dailyBonusIndex, 2);
}

TEST_F(DailyBonusTest, TheNextDayAdMakesTheBonusDueAtOnce) {
    profile().SetDailyBonusTime(calendar.Now().Date().AddDays(1));
    ads.LoadRewardAd();
    Open();
    ASSERT_TRUE(Shown(view->nextDayButton));
    EXPECT_EQ(view->textTime->text.rfind("13:59:5", 0), 0u) << view->textTime->text;
    ASSERT_TRUE(TapOn("Button Next Day"));
    RunFor(0.3);
    AnswerRewarded(true);
    EXPECT_EQ(profile().GetDailyBonusTime(), (DateTime{2027, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(Shown(view->claimButton));
    EXPECT_FALSE(Shown(view->nextDayButton));
    EXPECT_EQ(earned(), 0) << "it pays nothing itself";
}

TEST_F(DailyBonusTest, ClosingAsksForAnInterstitialOnlyWhenThePlayerOpenedIt) {
    struct Case {
        bool byPlayer;
        int woodturningLevel;
        int interstitials;
    };
    RemoteConfigManager::Values().levelShowInterOnClosePopup.Value = 2;
    profile().SetDailyBonusTime(calendar.Now().Date().AddDays(1));  // waiting: "no thanks" is there
    for (Case c : {Case{true, 1, 0}, Case{true, 2, 1}, Case{false, 5, 0}}) {
        SCOPED_TRACE(std::to_string(c.byPlayer) + " " + std::to_string(c.woodturningLevel));
        profile().woodturningLevel = c.woodturningLevel;
        Open();
        view->showInterAds = c.byPlayer;
        LogCapture log;
        ASSERT_TRUE(TapOn("Button No Thanks"));
        RunFor(0.2);
        EXPECT_FALSE(view->IsShowing());
        EXPECT_EQ(log.CountStartingWith("Interstitial \"close_dailybonus\""), c.interstitials);
        if (c.interstitials == 0) {
            EXPECT_EQ(log.CountStartingWith("Collapsible banner \"close_dailybonus\" asked for in 0.15"), 1);
        }
    }
}

}  // namespace
}  // namespace ws
