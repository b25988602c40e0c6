// The simulated networks the game ships with: their configuration file and the test ads they show.
#include "services/simulated_ad_network.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads_manager.h"
#include "services/test_ad_views.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// Checks the simulated ads at two levels. The plain cases parse configuration text and compare
// both the resulting values and the log lines, since a bad value is corrected or refused with a
// message rather than an exception. The fixture cases put two simulated networks behind the real
// AdsManager, run the manual clock through start-up and loading, then show an ad and press its
// buttons as a player would. Changes to the configuration have to come before Start(), which hands
// it to the networks.
TEST(SimulatedAdConfigTest, ReadsWhatIsThereAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* what;
        const char* text;
        float latency, fill, unitLatency, unitFill, mediationInit, rewarded, interstitial;
        int warnings;  // top-level lines naming the file
    };
    // Columns follow the fields of Case. In "out of range", fill rate 7 becomes 1 and latency -3
    // becomes 0, giving two top-level warnings; the unit's -1 becomes 0 too, but its warning names
    // the unit and isn't counted. 1e300 still fits a double and is brought down to 60, while 1e400
    // fits none and leaves the default of 5.
    const Case cases[] = {
        {"empty object", "{}", 1, 1, 1, 1, 0.5f, 10, 5, 0},
        {"everything", R"({"latencySeconds":2,"fillRate":0.5,"mediationInitSeconds":-1,"rewardedSeconds":3,
                          "units":{"u":{"fillRate":0}}})",
         2, 0.5f, 2, 0, -1, 3, 5, 0},
        {"wrong kinds", R"({"latencySeconds":"slow","fillRate":true,"units":[1]})", 1, 1, 1, 1, 0.5f, 10, 5,
         3},
        {"out of range", R"({"fillRate":7,"latencySeconds":-3,"units":{"u":{"fillRate":-1}}})", 0, 1, 0, 0,
         0.5f, 10, 5, 2},
        {"times past a minute", R"({"interstitialSeconds":1e30,"rewardedSeconds":1e300,"latencySeconds":61,
                                   "mediationInitSeconds":3600})",
         60, 1, 60, 1, 60, 60, 60, 4},
        {"any negative start is never", R"({"mediationInitSeconds":-1e300})", 1, 1, 1, 1, -1, 10, 5, 0},
        {"a number too big for JSON", R"({"interstitialSeconds":1e400})", 1, 1, 1, 1, 0.5f, 10, 5, 0},
        {"not JSON", "fill everything", 1, 1, 1, 1, 0.5f, 10, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        SimulatedAdConfig config = SimulatedAdConfig::Parse(c.text, "ads_simulation.json");
        EXPECT_FLOAT_EQ(config.defaults.latencySeconds, c.latency);
        EXPECT_FLOAT_EQ(config.defaults.fillRate, c.fill);
        // Most cases have no entry for "u", so this also checks that an unknown unit gets the
        // defaults. In "everything" the unit sets only its fill rate and takes the latency of 2
        // from the top level.
        EXPECT_FLOAT_EQ(config.For("u").latencySeconds, c.unitLatency) << "a unit inherits the defaults";
        EXPECT_FLOAT_EQ(config.For("u").fillRate, c.unitFill);
        EXPECT_FLOAT_EQ(config.mediationInitSeconds, c.mediationInit);
        EXPECT_FLOAT_EQ(config.rewardedSeconds, c.rewarded);
        EXPECT_FLOAT_EQ(config.interstitialSeconds, c.interstitial);
        // The colon in the prefix matters: lines about a unit and lines refusing the whole file
        // begin differently, so "not JSON" expects 0 here although it does log.
        EXPECT_EQ(log.CountStartingWith("ads_simulation.json: "), c.warnings);
    }
}

// A file the other data files would refuse is refused here too, whole, with the reason in one line:
// the simulation must never run on half of a doubled or absurdly deep file.
TEST(SimulatedAdConfigTest, RefusesAFileThatIsNotOneSoundObject) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Several texts carry a readable fill rate other than 1 ahead of the fault, so a parser that
    // kept what it had read so far would fail the check on the defaults.
    const Case cases[] = {
        {"not JSON", "fill everything", "'ads_simulation.json' can't be read: it is not valid JSON"},
        {"cut short", R"({"fillRate": 0.5)", "'ads_simulation.json' can't be read: it is not valid JSON"},
        {"an array", "[]", "'ads_simulation.json' should hold a JSON object but holds array"},
        {"a doubled member", R"({"fillRate": 0, "fillRate": 0.5})",
         "'ads_simulation.json' can't be read: the member \"fillRate\" appears twice"},
        {"a doubled member of a unit", R"({"fillRate": 0, "units": {"u": {"fillRate": 0, "fillRate": 1}}})",
         "'ads_simulation.json' can't be read: the member \"fillRate\" appears twice"},
        {"nested a million deep", "{\"units\":" + std::string(1000000, '[') + std::string(1000000, ']') + "}",
         "'ads_simulation.json' can't be read: it is nested more than 64 levels deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        SimulatedAdConfig config = SimulatedAdConfig::Parse(c.text, "ads_simulation.json");
        EXPECT_FLOAT_EQ(config.defaults.fillRate, 1) << "the defaults, not part of the file";
        // Compares the whole log, so a further warning about a single value would fail the case as
        // well.
        EXPECT_EQ(log.Lines(),
                  (std::vector<std::string>{
                      c.reason, "ads_simulation.json is ignored; the ad simulation keeps its defaults"}));
    }
}

TEST(SimulatedAdConfigTest, AValueBroughtInSaysWhereFromAndWhatItBecame) {
    LogCapture log;
    SimulatedAdConfig::Parse(R"({"interstitialSeconds":1e30,"units":{"u":{"latencySeconds":-2}}})",
                             "ads_simulation.json");
    // The order is part of the check: the unit's line comes first, although its member stands
    // second in the text.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  R"(ads_simulation.json unit "u": "latencySeconds" -2 is outside 0..60 s; using 0)",
                  R"(ads_simulation.json: "interstitialSeconds" 1e+30 is outside 0..60 s; using 60)",
              }));
}

// The base class makes the world before these members, so `ads` can be bound to it here.
struct SimulatedAdsTest : ServiceFixture {
    AdsManager& ads = AdsManager::Instance(world);
    SimulatedAdConfig config;

    void Start() {
        ads.SetNetworks(
            std::make_unique<SimulatedAdNetwork>(ads, SimulatedAdNetwork::kChainName, config),
            std::make_unique<SimulatedAdNetwork>(ads, SimulatedAdNetwork::kMediationName, config));
        ads.Initialize();
        // Mediation starts after 0.5 s by default, so this second lets it finish before any load
        // is requested.
        RunFor(1);
        ads.LoadInterAd();
        ads.LoadRewardAd();
        RunFor(26);  // loaded, and past the start-up lock
    }
    // The live, active button of that name, or null.
    Button* Find(const char* name) {
        // A hidden or disabled button counts as missing, which lets the tests read null as "the
        // player can't press this now".
        for (Button* b : world.FindObjectsOfType<Button>())
            if (b->gameObject().name() == name && b->isActiveAndEnabled()) return b;
        return nullptr;
    }
};

TEST_F(SimulatedAdsTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    Start();
    std::vector<InterAdCloseReason> reasons;
    ads.ShowInterAds("close_shop", [&](InterAdCloseReason r) { reasons.push_back(r); });
    // With the default of 5 s this stops at 4.5 s; the half second left is shown rounded up, as
    // "Close in 1". The 0.6 s that follow reach 5.1 s, just past the end.
    RunFor(config.interstitialSeconds - 0.5);
    EXPECT_EQ(Find(TestAdScreen::kCloseButtonName), nullptr) << "no close before the countdown ends";
    EXPECT_EQ(world.FindObjectOfType<TestAdScreen>()->countdownText->text, "Close in 1");
    RunFor(0.6);
    Button* close = Find(TestAdScreen::kCloseButtonName);
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(reasons.empty());
    close->onClick();
    // No frame runs between the click and this check, so the close has to be reported within the
    // click itself; the screen is only checked for removal a frame later.
    EXPECT_EQ(reasons, std::vector<InterAdCloseReason>{InterAdCloseReason::ShowSucceeded});
    Frame();
    EXPECT_EQ(world.FindObjectOfType<TestAdScreen>(), nullptr) << "the ad is gone";
}

TEST_F(SimulatedAdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    // Shortened from the default 10 s; the waits below are measured against these 4 s.
    config.rewardedSeconds = 4;
    Start();
    int paid = 0, closed = 0;
    ads.OnRewardedAdClosed.Add([&](const std::string&) { ++closed; });
    ads.ShowRewardAds("mulbar", [&] { ++paid; });
    RunFor(2);
    ASSERT_NE(Find(TestAdScreen::kSkipButtonName), nullptr);
    Find(TestAdScreen::kSkipButtonName)->onClick();
    // Long enough to pass the 4 s mark, where a countdown still running after the skip would pay,
    // and to let the next ad load with its 1 s latency.
    RunFor(5);
    EXPECT_EQ(paid, 0) << "skipped";
    EXPECT_EQ(closed, 1);

    ASSERT_TRUE(ads.IsRewardAdsAvailable()) << "loaded again after the close";
    ads.ShowRewardAds("mulbar", [&] { ++paid; });
    // At 4.4 s the countdown is over: the skip button has given way to the close button and the
    // reward is already paid.
    RunFor(4.4);
    EXPECT_EQ(Find(TestAdScreen::kSkipButtonName), nullptr);
    ASSERT_NE(Find(TestAdScreen::kCloseButtonName), nullptr);
    EXPECT_EQ(paid, 1) << "watched: paid before the close";
    Find(TestAdScreen::kCloseButtonName)->onClick();
    // Gives a second payment time to show up, so the count of 1 below means closing adds nothing.
    RunFor(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(closed, 2);
}

TEST_F(SimulatedAdsTest, AUnitThatNeverFillsLeavesNothingToShow) {
    // Latency 0.2 s and fill rate 0, for this unit alone; the rewarded ad keeps the default fill
    // rate of 1 and still loads.
    config.units["mediation-interstitial-01"] = {0.2f, 0};
    Start();
    EXPECT_TRUE(ads.IsRewardAdsAvailable());
    EXPECT_FALSE(ads.IsInterAdsAvailable());
    std::vector<InterAdCloseReason> reasons;
    ads.ShowInterAds("close_shop", [&](InterAdCloseReason r) { reasons.push_back(r); });
    // The callback has to run inside ShowInterAds, as no frame passes before this check.
    EXPECT_EQ(reasons, std::vector<InterAdCloseReason>{InterAdCloseReason::Unloaded});
}

TEST_F(SimulatedAdsTest, AnOfflineDeviceIsToldToCheckItsInternet) {
    // The fill rate stays at its default of 1, so the empty result below comes from `offline`
    // alone.
    config = SimulatedAdConfig::Parse(R"({"offline": true})", "ads_simulation.json");
    ASSERT_TRUE(config.offline);
    Start();
    EXPECT_FALSE(ads.IsRewardAdsAvailable()) << "nothing fills offline";
    EXPECT_FALSE(ads.IsInterAdsAvailable());
    int loading = 0, noInternet = 0;
    // Both events are watched because the player must get exactly one explanation: no internet,
    // not "still loading".
    ads.OnRewardedAdsNotReadyCauseLoading.Add([&] { ++loading; });
    ads.OnRewardedAdsNotReadyCauseNoInternet.Add([&] { ++noInternet; });
    ads.ShowRewardAds("mulbar", [] {});
    EXPECT_EQ(noInternet, 1);
    EXPECT_EQ(loading, 0);
}

TEST_F(SimulatedAdsTest, AMediationNetworkThatNeverStartsIsLogged) {
    config.mediationInitSeconds = -1;
    // Must exist before Start(), during which the line is written.
    LogCapture log;
    Start();
    EXPECT_FALSE(ads.IsMediationInitialized());
    EXPECT_FALSE(ads.IsRewardAdsAvailable());
    // Exactly one line, although Start() runs the clock for 27 s.
    EXPECT_EQ(log.CountStartingWith("Simulated mediation_simulated never starts"), 1);
}

}  // namespace
}  // namespace ws
