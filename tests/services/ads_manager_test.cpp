/*
 * Checks how the ads manager answers requests with nothing loaded, with scripted networks and with
 * none. The main rule is that a request is answered once: an interstitial calls back inside the
 * call, while a rewarded ad that isn't ready raises one of two events and pays nothing. Work that
 * waits for the chain network is queued and run from the main loop. Hooks and remote values stand
 * in for the game, so tests set them before making a request.
 */
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/remote_config_manager.h"
#include "tests/services/scripted_ad_network.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// No networks are set here, so a test starts with nothing loaded unless it brings its own.
struct AdsManagerTest : ServiceFixture {
    AdsManager& ads = AdsManager::Instance(world);
};

TEST_F(AdsManagerTest, AnInterstitialRequestIsAnsweredOnceInsideTheCall) {
    struct Case {
        bool adsEnabled;
        InterAdCloseReason reason;
    };
    // With ads on and nothing loaded the answer is Unloaded; with ads off it is None, and the
    // callback still runs.
    for (Case c : {Case{true, InterAdCloseReason::Unloaded}, Case{false, InterAdCloseReason::None}}) {
        SCOPED_TRACE(ToString(c.reason));
        ads.SetAdsEnabled(c.adsEnabled);
        std::vector<InterAdCloseReason> got;
        ads.ShowInterAds("start_woodcarve", [&](InterAdCloseReason r) { got.push_back(r); });
        EXPECT_EQ(got, std::vector<InterAdCloseReason>{c.reason});
        // A second answer arriving late would show up within this second.
        RunFor(1);
        EXPECT_EQ(got.size(), 1u) << "exactly once";
    }
}

TEST_F(AdsManagerTest, EveryInterstitialRequestGetsItsOwnReason) {
    std::vector<std::string> journal;
    // The second request comes from inside the first one's answer, as a flow that chains two would.
    ads.ShowInterAds("collection_retry", [&](InterAdCloseReason r) {
        journal.push_back(std::string("first ") + ToString(r));
        ads.ShowInterAds("start_woodcarve", [&](InterAdCloseReason r2) {
            journal.push_back(std::string("second ") + ToString(r2));
        });
    });
    // Asked for after the nested pair, so its entry comes last: the second request is answered
    // before the first call has even returned.
    ads.ShowInterAds("woodturning_continue",
                     [&](InterAdCloseReason r) { journal.push_back(std::string("third ") + ToString(r)); });
    ads.ShowInterAds("woodlaser_continue", nullptr);  // no callback is no crash
    EXPECT_EQ(journal, (std::vector<std::string>{"first Unloaded", "second Unloaded", "third Unloaded"}));
}

TEST_F(AdsManagerTest, ARewardedRequestWithNothingReadySaysWhyAndNeverRewards) {
    struct Case {
        bool online;
        int loading, noInternet;
    };
    for (Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        SCOPED_TRACE(c.online ? "online" : "offline");
        int loading = 0, noInternet = 0;
        bool rewarded = false;
        // The hook refers to the loop's own c and is replaced in the next pass, then cleared after
        // the loop.
        ads.hooks.internetReachable = [&] { return c.online; };
        int a = ads.OnRewardedAdsNotReadyCauseLoading.Add([&] { ++loading; });
        int b = ads.OnRewardedAdsNotReadyCauseNoInternet.Add([&] { ++noInternet; });
        ads.ShowRewardAds("unlock_chisel", [&] { rewarded = true; });
        EXPECT_EQ(loading, c.loading) << "at once";
        EXPECT_EQ(noInternet, c.noInternet);
        RunFor(2);
        EXPECT_FALSE(rewarded);
        EXPECT_EQ(loading + noInternet, 1);
        // The listeners count into locals of this pass, so they must be gone before it ends.
        ads.OnRewardedAdsNotReadyCauseLoading.Remove(a);
        ads.OnRewardedAdsNotReadyCauseNoInternet.Remove(b);
    }
    ads.hooks.internetReachable = nullptr;
    int loading = 0;
    ads.OnRewardedAdsNotReadyCauseLoading.Add([&] { ++loading; });
    ads.ShowRewardAds("mulbar", [] {});
    EXPECT_EQ(loading, 1) << "no reachability hook counts as online";
}

TEST_F(AdsManagerTest, WithNothingLoadedEveryOtherRequestAnswersNothing) {
    LogCapture log;
    EXPECT_FALSE(ads.IsRewardAdsAvailable());
    EXPECT_FALSE(ads.IsInterAdsAvailable());
    EXPECT_FALSE(ads.IsAppOpenAdsAvailable());
    EXPECT_FALSE(ads.ShowAppOpenAds());
    EXPECT_EQ(ads.RequestNativeAd("chisel_1", "select_chisel"), nullptr);
    // Preloading without a network is allowed and leaves nothing behind for the request that
    // follows.
    ads.PreLoadAdWithKey("chisel_1");
    EXPECT_EQ(ads.RequestPreloadedNativeAd("chisel_1", "select_chisel"), nullptr);
    EXPECT_EQ(ads.GetAdaptiveBannerHeightInPixels(), 0);
    EXPECT_FALSE(ads.ShowCollapsibleBanner("close_settings", 0.25f));
    ASSERT_FALSE(log.Lines().empty());
    // The refused request is still logged, with the delay and the reason. Other tests count
    // requests by the start of such lines.
    EXPECT_EQ(log.Lines().back(),
              "Collapsible banner \"close_settings\" asked for in 0.25 s: no banner loaded");
}

TEST_F(AdsManagerTest, BannerVisibilityCounts) {
    std::vector<int> counts;
    ads.OnBannerVisibilityUpdated.Add([&](int n) { counts.push_back(n); });
    ads.SetBannerVisibility(true);
    ads.SetBannerVisibility(true);
    ads.SetBannerVisibility(false);
    ads.SetBannerVisibility(false);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 0}));
    // Despite its name this holds a count, not a yes or no: two shows need two hides before it is
    // back at 0.
    EXPECT_EQ(ads.adaptiveBanner.isShowingBanner, 0);
}

TEST_F(AdsManagerTest, WhatWaitsForTheChainNetworkRunsOnTheFrameAfterItIsReady) {
    // The last argument keeps both networks from becoming ready until ReportReady is called, so
    // the test decides the order.
    auto chainOwned = std::make_unique<ScriptedAdNetwork>("chain", world.time(), false);
    auto mediationOwned = std::make_unique<ScriptedAdNetwork>("mediation", world.time(), false);
    // References are taken before the ads manager receives ownership; the pointers are empty after
    // the call.
    ScriptedAdNetwork& chain = *chainOwned;
    ScriptedAdNetwork& mediation = *mediationOwned;
    ads.SetNetworks(std::move(chainOwned), std::move(mediationOwned));
    int initialized = 0, applied = 0;
    ads.Initialize([&] { ++initialized; });
    EXPECT_TRUE(mediation.started);
    EXPECT_FALSE(chain.started) << "the chain network starts once the mediation network has";
    EXPECT_FALSE(ads.IsMediationInitialized());
    // Queued while neither network is ready. The chain of ids is set before the load, which
    // therefore has ids to try.
    ads.ExecuteOnAdMobReady([&] {
        ++applied;
        ads.SetAdmobInterIdChain("a|b,c", 0.3f);
        ads.LoadInterAd();
    });
    RunFor(1);
    mediation.ReportReady();
    EXPECT_TRUE(ads.IsMediationInitialized());
    EXPECT_TRUE(chain.started);
    ASSERT_EQ(mediation.loads.size(), 1u);
    EXPECT_EQ(mediation.loads[0].format, AdFormat::AppOpen) << "app-open ads load first";
    RunFor(1);
    EXPECT_EQ(initialized + applied, 0) << "the chain network isn't ready";
    chain.ReportReady();
    // Even with the network ready the action is put off, so a caller may rely on it not running
    // inside its own call.
    ads.ExecuteOnAdMobReady([&] { ++applied; });
    EXPECT_EQ(applied, 0) << "on the main loop, not inside the call";
    Frame();
    EXPECT_EQ(initialized, 1);
    // The action queued early and the one added after the network was ready both run in this
    // frame.
    EXPECT_EQ(applied, 2);
    ASSERT_EQ(chain.loads.size(), 1u);
    EXPECT_EQ(chain.loads[0].unitId, "c") << "the chain is tried from its end";
    // Had the queue not been emptied after its run, the sum of 3 would grow here.
    RunFor(1);
    EXPECT_EQ(initialized + applied, 3) << "once each";

    ads.SetNetworks(nullptr, nullptr);
    EXPECT_EQ(ads.chainNetwork(), &chain) << "networks after Initialize are refused";
}

TEST_F(AdsManagerTest, WithNoNetworkWhatWaitsForOneNeverRuns) {
    int ran = 0;
    ads.Initialize([&] { ++ran; });
    ads.Initialize();  // a second start changes nothing
    // With no mediation network there is nothing to wait for, so that side counts as initialized
    // at once. Actions waiting for the chain network stay unrun.
    EXPECT_TRUE(ads.IsMediationInitialized());
    ads.ExecuteOnAdMobReady([&] { ++ran; });
    ads.LoadRewardAd();  // nothing to load with: no crash
    ads.UseAdMobAdaptiveBanner("x", 0.3f);
    RunFor(3);
    EXPECT_EQ(ran, 0);
}

// The interstitial helper: ClosedAction first, then a banner when the level threshold is met.
TEST_F(AdsManagerTest, TheInterstitialHelperAsksForABannerWhenTheLevelAllows) {
    using R = RemoteConfigManager;
    struct Case {
        const char* name;
        bool adsEnabled;
        bool onClose, onFail;
        int level;      // -1: no level hook
        int threshold;  // levelShowCollapsibleOnInterFailed
        bool engageSwitch;
        bool engageOpens;
        bool banner;
        int engageAsked;
    };
    for (const Case& c : {
             // No interstitial is shown in any row, so onFail decides: with onClose alone even
             // level 5 against 1 brings no banner. The threshold is inclusive, as 3 against 3
             // shows. The engagement view is asked only when its switch is on, and if it doesn't
             // open, the banner comes after all.
             Case{"disabled, banner on failure", false, true, true, 1, 1, false, false, true, 0},
             Case{"nothing loaded, banner on failure", true, true, true, 1, 1, false, false, true, 0},
             Case{"banner on close only", true, true, false, 5, 1, false, false, false, 0},
             Case{"level below the threshold", true, true, true, 2, 3, false, false, false, 0},
             Case{"level at the threshold", true, true, true, 3, 3, false, false, true, 0},
             Case{"no level known", true, true, true, -1, 1, false, false, false, 0},
             Case{"engagement view opens instead", true, true, true, 1, 1, true, true, false, 1},
             Case{"engagement view has too few ads", true, true, true, 1, 1, true, false, true, 1},
             Case{"engagement switched off", true, true, true, 1, 1, false, true, true, 0},
         }) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        ads.SetAdsEnabled(c.adsEnabled);
        // An empty function stands for a game that reports no level, which rules the banner out.
        ads.hooks.woodturningLevel = c.level < 0 ? std::function<int()>() : [&] { return c.level; };
        R::Values().levelShowCollapsibleOnInterFailed.Value = c.threshold;
        // Kept at 1 so that the threshold for closed ads isn't what stops the row with onClose
        // alone.
        R::Values().levelShowCollapsibleOnInterClosed.Value = 1;
        R::Values().useNativeAdViewEngage.Value = c.engageSwitch;
        int engageAsked = 0;
        ads.hooks.openNativeAdViewEngage = [&] {
            ++engageAsked;
            return c.engageOpens;
        };
        // The start of the line is enough, since the reason for the refusal follows it.
        const std::string bannerLine = "Collapsible banner \"close_shop\" asked for in 0.15 s";
        int closed = 0;
        // Starts at -1 so that a ClosedAction that never ran can't pass for one that saw no
        // banner.
        int bannersBeforeClosedAction = -1;
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
            ads, "close_shop",
            [&] {
                ++closed;
                bannersBeforeClosedAction = log.CountStartingWith("Collapsible banner");
            },
            c.onClose, c.onFail);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(bannersBeforeClosedAction, 0) << "ClosedAction runs before any banner is asked for";
        EXPECT_EQ(log.CountStartingWith(bannerLine), c.banner ? 1 : 0);
        EXPECT_EQ(engageAsked, c.engageAsked);
    }
}

}  // namespace
}  // namespace ws
