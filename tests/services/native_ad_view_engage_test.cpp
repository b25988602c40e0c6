// The full-screen native engagement view: it opens only with enough ads loaded, closes after its
// countdown, and stands in for the interstitial helper's collapsible banner when switched on.
#include "services/native_ad_view_engage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "services/ads_manager.h"
#include "services/remote_config_manager.h"
#include "tests/services/scripted_ad_network.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// A world of its own (the view and the AdsManager are singletons of their world) with an
// AdsManager whose chain network serves native ads as the test answers, and the view.
struct EngageRig {
    ManualClock clock;
    World world{&clock};
    AdsManager& ads;
    ScriptedAdNetwork* chain = nullptr;
    NativeAdViewEngage& engage;
    int closed = 0;

    EngageRig() : ads(MakeAds(world)), engage(NativeAdViewEngage::Instance(world)) {
        chain = static_cast<ScriptedAdNetwork*>(ads.chainNetwork());
        ads.Initialize();
    }

    static AdsManager& MakeAds(World& world) {
        world.input().screenSize = Vector2(720, 1280);
        AdsManager& ads = AdsManager::Instance(world);
        ads.SetNetworks(std::make_unique<ScriptedAdNetwork>("chain", world.time()), nullptr);
        return ads;
    }
    void Frame(double dt = 0.05) {
        clock.Advance(dt);
        world.Tick();
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame();
    }
    // Loads the page's ads, `fills` of which arrive.
    void LoadWith(int fills) {
        engage.LoadAds();
        Frame();  // the handlers load on the main loop
        for (int i = 0; i < NativeAdViewEngage::kCardCount; ++i) chain->AnswerNative(i < fills);
    }
    std::function<void()> CountClose() {
        return [this] { ++closed; };
    }
    // Taps the named object's centre as a finger would; false when no active object has the name.
    bool TapOn(const std::string& name) {
        GameObject* go = world.Find(name);
        if (!go) return false;
        auto corners = RectTransform::Of(*go).GetWorldCorners();
        const Vector2 at = Vector2(corners[0] + corners[2]) * 0.5f;
        world.input().Queue({PointerAction::Down, 0, at});
        Frame();
        world.input().Queue({PointerAction::Up, 0, at});
        Frame();
        return true;
    }
};

TEST(NativeAdViewEngageTest, OpensOnlyWithItsMinimumOfLoadedAds) {
    struct Case {
        const char* what;
        int minLoad;
        int fills;
        bool opens;
    };
    const Case cases[] = {
        {"nothing loaded", 1, 0, false},      {"one of one", 1, 1, true},
        {"one of two", 2, 1, false},          {"all three", 3, 3, true},
        {"below 1 counts as 1", 0, 0, false}, {"above the page counts as all of it", 9, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngageRig rig;
        rig.LoadWith(c.fills);
        rig.clock.Advance(NativeAdViewEngage::kFirstLoadWaitSeconds);  // past the wait for first ads
        LogCapture log;
        rig.engage.minLoad = c.minLoad;
        rig.engage.Show(rig.CountClose());
        EXPECT_EQ(rig.engage.IsShowing(), c.opens);
        EXPECT_EQ(rig.closed, c.opens ? 0 : 1) << "the close callback runs at once when it cannot open";
        EXPECT_EQ(log.CountStartingWith("no ad loaded, close engage ads now"), c.opens ? 0 : 1);
        EXPECT_EQ(log.CountStartingWith("NativeAdViewEngage: minLoad"),
                  (c.minLoad < 1 || c.minLoad > 3) ? 1 : 0);
    }
}

TEST(NativeAdViewEngageTest, AShowRightAfterLoadingWaitsForTheFirstAdsButNotForEver) {
    struct Case {
        const char* what;
        double answerAfter;  // below 0: never
        bool opens;
    };
    for (const Case& c : {Case{"the ads arrive", 1.0, true}, Case{"nothing ever answers", -1, false}}) {
        SCOPED_TRACE(c.what);
        EngageRig rig;
        LogCapture log;
        // The game flow's order: load, set the minimum, show.
        rig.engage.LoadAds();
        rig.engage.minLoad = 2;
        rig.engage.Show(rig.CountClose());
        EXPECT_FALSE(rig.engage.IsShowing());
        EXPECT_EQ(rig.closed, 0) << "still waiting for the first ads";
        bool answered = false;
        for (double t = 0; t < NativeAdViewEngage::kFirstLoadWaitSeconds + 0.2; t += 0.05) {
            if (c.answerAfter >= 0 && t >= c.answerAfter && !answered) {
                answered = true;
                rig.chain->AnswerNative(true);
                rig.chain->AnswerNative(true);
            }
            rig.Frame();
        }
        EXPECT_EQ(rig.engage.IsShowing(), c.opens);
        EXPECT_EQ(rig.closed, c.opens ? 0 : 1);
        EXPECT_EQ(log.CountStartingWith("no ad loaded, close engage ads now"), c.opens ? 0 : 1);
    }
}

TEST(NativeAdViewEngageTest, TheCloseButtonComesAfterTheCountdownAndClosingReloadsWhatWasSeen) {
    EngageRig rig;
    AdsManager& ads = rig.ads;
    NativeAdViewEngage& engage = rig.engage;
    std::vector<std::string> revenue;
    ads.OnAdsRevenueRecordedEvent.Add(
        [&](const std::string& placement, const std::string&, const std::string&, const std::string& format,
            double, const std::string&) { revenue.push_back(placement + " " + format); });
    rig.LoadWith(2);
    engage.countdownSeconds = 3;
    engage.Show(rig.CountClose());
    ASSERT_TRUE(engage.IsShowing());
    EXPECT_EQ(revenue, (std::vector<std::string>(2, "native_engage NATIVE"))) << "one impression per ad seen";
    EXPECT_FALSE(rig.TapOn(NativeAdViewEngage::kCloseButtonName)) << "no close button during the countdown";
    rig.RunFor(3.4);
    EXPECT_FALSE(engage.IsCloseButtonShown()) << "the countdown's duration plus half a second";
    rig.RunFor(0.2);
    ASSERT_TRUE(engage.IsCloseButtonShown());

    const int loadsBefore = static_cast<int>(rig.chain->nativeLoads.size());
    ASSERT_TRUE(rig.TapOn(NativeAdViewEngage::kCloseButtonName));
    EXPECT_FALSE(engage.IsShowing());
    EXPECT_EQ(rig.closed, 1);
    EXPECT_EQ(rig.world.Find("Engage Page"), nullptr) << "the page is gone from the screen";
    EXPECT_EQ(static_cast<int>(rig.chain->nativeLoads.size()), loadsBefore + 2) << "the two seen ads reload";
    EXPECT_EQ(engage.LoadedCount(), 0);
    EXPECT_FALSE(engage.OpenIfReady());

    rig.chain->AnswerNative(true, "Paint it your way");  // the failed one's retry is still waiting
    rig.chain->AnswerNative(true, "Paint it your way");
    EXPECT_EQ(revenue.size(), 2u) << "an ad that loads while the page is closed is not seen";
    engage.minLoad = 2;
    EXPECT_TRUE(engage.OpenIfReady()) << "fresh ads open it again";
    EXPECT_EQ(revenue.size(), 4u);
    EXPECT_EQ(rig.closed, 1) << "the first close callback ran once";
}

TEST(NativeAdViewEngageTest, ItStandsTenUnitsAboveTheBanner) {
    EngageRig rig;
    NativeAdViewEngage& engage = rig.engage;
    rig.ads.UseAdMobAdaptiveBanner("banner-unit", 0.3f);
    ASSERT_NE(rig.chain->LiveBanner("banner-unit"), nullptr);
    rig.chain->LiveBanner("banner-unit")->Load(false);
    rig.LoadWith(1);
    engage.Show();
    ASSERT_TRUE(engage.IsShowing());
    rig.Frame();
    // The scripted banner is 150 px tall; at 720 px wide a canvas unit is 2/3 px.
    GameObject* page = rig.world.Find("Engage Page");
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(RectTransform::Of(*page).offsetMin().y, 150 * 1.5f + 10, 0.01f);
}

// AdsManagerExt asks for the view in place of its collapsible banner: the view opens when the
// switch is on and it has its minimum loaded, and the banner comes otherwise.
TEST(NativeAdViewEngageTest, TheInterstitialHelperOpensItInsteadOfTheBannerWhenItCan) {
    EngageRig rig;
    AdsManager& ads = rig.ads;
    NativeAdViewEngage& engage = rig.engage;
    using R = RemoteConfigManager;
    struct Case {
        const char* what;
        bool engageSwitch;
        bool adsEnabled;
        int loaded;
        bool opens;
    };
    const Case cases[] = {
        {"switched on with an ad loaded", true, true, 1, true},
        {"switched on, nothing loaded", true, true, 0, false},
        {"switched off", false, true, 1, false},
        {"advertising disabled", true, false, 1, false},
    };
    ads.hooks.woodturningLevel = [] { return 5; };
    R::Values().levelShowCollapsibleOnInterFailed.Value = 1;
    rig.LoadWith(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (engage.LoadedCount() < c.loaded) {
            rig.RunFor(0.1);
            if (!rig.chain->AnswerNative(true)) rig.RunFor(2.1);  // a failed load retries after its back-off
        }
        ASSERT_EQ(engage.LoadedCount() >= 1, c.loaded >= 1);
        R::Values().useNativeAdViewEngage.Value = c.engageSwitch;
        ads.SetAdsEnabled(c.adsEnabled);
        LogCapture log;
        int actions = 0;
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
            ads, "close_shop", [&] { ++actions; }, true, true);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(engage.IsShowing(), c.opens);
        EXPECT_EQ(log.CountStartingWith("Collapsible banner \"close_shop\" asked for"), c.opens ? 0 : 1);
        engage.Close();
    }
}

}  // namespace
}  // namespace ws
