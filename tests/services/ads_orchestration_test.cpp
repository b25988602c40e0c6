// The pacing and fallback timelines of the advertising façade, on a scripted clock and two scripted
// networks.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "services/ads_manager.h"
#include "tests/services/scripted_ad_network.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

using Reason = InterAdCloseReason;

// Base of the timelines below. The manager comes from the fixture's world, so it outlives the
// locals of a test body. The two network pointers stay null until Start() has run; a test that
// builds its own networks must not use them.
struct AdsTimelineTest : ServiceFixture {
    AdsManager& ads = AdsManager::Instance(world);
    ScriptedAdNetwork* chain = nullptr;
    ScriptedAdNetwork* mediation = nullptr;

    // Both networks start at once; the mediation network fills everything unless told otherwise.
    void Start() {
        auto c = std::make_unique<ScriptedAdNetwork>("chain", world.time());
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        // The raw pointers are taken before the move: the manager then owns both networks, and c
        // and m are empty.
        chain = c.get();
        mediation = m.get();
        // Set before Initialize(), because the start already asks for an app-open ad.
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        ads.SetNetworks(std::move(c), std::move(m));
        ads.Initialize();
        Frame();
    }
    double now() const { return world.time().realtimeSinceStartup(); }
    // Takes a point on the clock, not a duration. A time already reached runs no frame, so two
    // steps with the same time act in the same frame. The small tolerance avoids an extra frame
    // when summed frame times end a hair below t.
    void RunUntil(double t) {
        while (now() < t - 1e-6) Frame();
    }
};

// The journal holds answers in the order they arrive, not in the order of the requests: C is
// refused at 27 while B, asked at 26, is answered only when its ad closes at 30.
TEST_F(AdsTimelineTest, CloseReasonsFollowOverlappingLocks) {
    Start();
    ads.LoadInterAd();
    ads.LoadRewardAd();
    std::vector<std::string> journal;
    // `who` is captured by value because the callback may run long after request() has returned,
    // as it does for B.
    auto request = [&](const char* who) {
        ads.ShowInterAds("woodturning_continue", [&journal, who, this](Reason r) {
            journal.push_back(std::string(who) + " " + ToString(r) + " @" +
                              std::to_string(std::lround(now())));
        });
    };
    const auto inter = AdFormat::Interstitial;
    // Times are absolute and must not decrease down the table, since RunUntil() can't go back.
    struct Step {
        double at;
        std::function<void()> act;
    };
    // The locks overlap and the later end counts: D at 56 is past the interstitial lock (30 to 55)
    // but inside the rewarded one (50 to 65), so it gets Interval. Fills stop at 69, before the
    // close at 70 asks for the next ad. By 101 the lock of that close is over too, which leaves
    // Unloaded as the reason for H.
    const std::vector<Step> steps = {
        {1, [&] { request("A"); }},  // start-up lock
        {26, [&] { request("B"); }},
        {27, [&] { request("C"); }},  // B is still on screen
        {28, [&] { mediation->Open(inter); }},
        {30, [&] { mediation->Shown(inter).onClosed(); }},  // interAdsInterval lock to 55
        {31, [&] { ads.ShowRewardAds("mulbar", [] {}); }},
        {50, [&] { mediation->Shown(AdFormat::Rewarded).onClosed(); }},  // rewarded lock to 65
        {56, [&] { request("D"); }},                                     // the first lock is over
        {66, [&] { request("E"); }},
        {67, [&] { mediation->Shown(inter).onShowFailed("broken"); }},  // no lock after a failure
        {68, [&] { request("F"); }},
        {69, [&] { mediation->decide = [](AdFormat, const std::string&) { return false; }; }},
        {70, [&] { mediation->Shown(inter).onClosed(); }},
        {71, [&] { mediation->Shown(inter).onClosed(); }},  // reported twice: changes nothing
        {100, [&] { ads.SetAdsEnabled(false); }},
        {100, [&] { request("G"); }},
        {101, [&] { ads.SetAdsEnabled(true); }},
        {101, [&] { request("H"); }},  // the reload after F failed
    };
    for (const Step& s : steps) {
        RunUntil(s.at);
        s.act();
    }
    // Comparing the whole journal also checks that each of the eight requests is answered exactly
    // once; the repeated close at 71 would otherwise add a second F.
    EXPECT_EQ(journal, (std::vector<std::string>{"A Interval @1", "C Interval @27", "B ShowSucceeded @30",
                                                 "D Interval @56", "E ShowFailed @67", "F ShowSucceeded @70",
                                                 "G None @100", "H Unloaded @101"}));
    // The stored callback refers to the local journal, so it must not stay behind in the manager
    // after the test.
    EXPECT_EQ(ads.interstitial.closeAction, nullptr);
}

// Lets both networks refuse everything for 15 minutes, merges their load lists into one timeline
// and compares the gaps with a table. Then both fill again, to see the back-off reset.
TEST_F(AdsTimelineTest, AnIdChainFallsBackToMediationAndBacksOffToTwoMinutes) {
    Start();
    chain->decide = [](AdFormat, const std::string&) { return false; };
    mediation->decide = [](AdFormat, const std::string&) { return false; };
    mediation->loads.clear();  // the app-open load of the start
    // Both `|` and `,` separate ids, and the last id is tried first: c, b, a.
    ads.SetAdmobInterIdChain("a|b,c", 0.3f);
    ads.LoadInterAd();
    // The gaps of the table below add up to about 643 s, so 900 s covers it and leaves some tries
    // at the ceiling.
    RunUntil(900);

    // Every interstitial load, on either network, in order.
    struct Try {
        // The unit id for a chain load, but just "mediation" for the other network.
        std::string unit;
        double at;
    };
    std::vector<Try> tries;
    size_t ci = 0, mi = 0;
    // The load lists hold every format, so other loads have to be skipped before times are
    // compared.
    auto isInter = [](const ScriptedAdNetwork::LoadRequest& r) { return r.format == AdFormat::Interstitial; };
    // A merge of two lists that are each in time order; on equal times the chain goes first.
    while (ci < chain->loads.size() || mi < mediation->loads.size()) {
        while (ci < chain->loads.size() && !isInter(chain->loads[ci])) ++ci;
        while (mi < mediation->loads.size() && !isInter(mediation->loads[mi])) ++mi;
        // This is also true when both lists have run out after the skipping, which is why each
        // branch below checks its own index again.
        bool chainFirst = mi >= mediation->loads.size() ||
                          (ci < chain->loads.size() && chain->loads[ci].at <= mediation->loads[mi].at);
        if (chainFirst && ci < chain->loads.size())
            tries.push_back({chain->loads[ci].unitId, chain->loads[ci++].at});
        else if (mi < mediation->loads.size())
            tries.push_back({"mediation", mediation->loads[mi++].at});
    }
    // c, b, a 0.3 s apart, then the mediation network after 2^n s (n mediation failures so far),
    // then the chain again after 2^(n + 1) s; never more than 128 s.
    struct Expect {
        const char* unit;
        // Not checked for the first entry, which has no try before it.
        double gap;  // after the previous try
    };
    const Expect expected[] = {
        {"c", 0},   {"b", 0.3},         {"a", 0.3}, {"mediation", 2},  {"c", 2},   {"b", 0.3},
        {"a", 0.3}, {"mediation", 2},   {"c", 4},   {"b", 0.3},        {"a", 0.3}, {"mediation", 4},
        {"c", 8},   {"b", 0.3},         {"a", 0.3}, {"mediation", 8},  {"c", 16},  {"b", 0.3},
        {"a", 0.3}, {"mediation", 16},  {"c", 32},  {"b", 0.3},        {"a", 0.3}, {"mediation", 32},
        {"c", 64},  {"b", 0.3},         {"a", 0.3}, {"mediation", 64}, {"c", 128}, {"b", 0.3},
        {"a", 0.3}, {"mediation", 128}, {"c", 128},
    };
    // Must stop the test here, because the loop below indexes tries up to the length of the table.
    ASSERT_GE(tries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("try " + std::to_string(i));
        EXPECT_EQ(tries[i].unit, expected[i].unit);
        if (i > 0) {
            // The tolerance leaves room for loads that happen on a frame rather than at the exact
            // second.
            EXPECT_NEAR(tries[i].at - tries[i - 1].at, expected[i].gap, 0.11);
        }
    }
    // Covers the tries past the end of the table as well: the wait must not keep doubling beyond
    // 128 s.
    for (size_t i = 1; i < tries.size(); ++i) EXPECT_LE(tries[i].at - tries[i - 1].at, 128.11);

    // One success ends the back-off: the next failure starts again from 2 s.
    EXPECT_GT(ads.interstitial.load.retryAttempt, 6);
    mediation->decide = [](AdFormat, const std::string&) { return true; };
    chain->decide = [](AdFormat, const std::string&) { return true; };
    // Longer than the longest wait of 128 s, so the retry already pending falls inside it and
    // finds a network that fills.
    RunUntil(now() + 130);
    EXPECT_EQ(ads.interstitial.load.retryAttempt, 0);
    EXPECT_TRUE(ads.IsInterAdsAvailable());
}

// Plays each order of network reports against one manager, so every case has to leave it ready for
// the next.
TEST_F(AdsTimelineTest, ARewardIsPaidAtMostOnceAndOnlyWhenEarned) {
    struct Case {
        const char* what;
        bool chainNetwork;
        std::vector<const char*> reports;  // in order, one frame apart
        int paid;
        // Ignored when nothing is to be paid.
        double paidAfter;  // seconds after the first "earn"
    };
    // The chain pays in the frame of the report, mediation 0.25 s later. A close that follows the
    // earning doesn't cancel that delayed payment, while an earning reported after the close comes
    // too late.
    const Case cases[] = {
        {"chain: earned, then closed", true, {"earn", "close"}, 1, 0},
        {"chain: earned twice", true, {"earn", "earn", "close"}, 1, 0},
        {"chain: closed without the reward", true, {"close"}, 0, 0},
        {"mediation: paid a quarter second later", false, {"earn", "close"}, 1, 0.25},
        {"mediation: earned twice", false, {"earn", "earn", "close"}, 1, 0.25},
        {"mediation: closed without the reward", false, {"close"}, 0, 0},
        {"mediation: reward after the close is lost", false, {"close", "earn"}, 0, 0},
    };
    Start();
    chain->decide = [](AdFormat, const std::string&) { return true; };
    ads.SetAdmobRewardIdChain("r1", 0.3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Picks the network directly in the load state, so a case doesn't depend on what the one
        // before it left.
        ads.rewarded.load.shouldLoadChain = c.chainNetwork;
        RunFor(0.1);
        // Whichever network should serve it has one, the other none.
        ads.LoadRewardAd();
        ScriptedAdNetwork& network = c.chainNetwork ? *chain : *mediation;
        ScriptedAdNetwork& other = c.chainNetwork ? *mediation : *chain;
        // Shows the other network's ad past the manager, with empty handlers. That uses it up
        // without any report, so the manager can only serve the network under test.
        if (other.IsLoaded(AdFormat::Rewarded)) other.ShowFullScreen(AdFormat::Rewarded, {});
        ASSERT_TRUE(network.IsLoaded(AdFormat::Rewarded));
        int paid = 0, closed = 0;
        double earnedAt = -1, paidAt = -1;
        int closedHandler = ads.OnRewardedAdClosed.Add([&](const std::string& placement) {
            EXPECT_EQ(placement, "unlock_chisel");
            ++closed;
        });
        ads.ShowRewardAds("unlock_chisel", [&] {
            ++paid;
            paidAt = now();
        });
        for (const char* report : c.reports) {
            FullScreenAdEvents& events = network.Shown(AdFormat::Rewarded);
            if (std::string(report) == "earn") {
                // Only the first report counts, so with "earn" twice the delay is still measured
                // from the earlier one.
                if (earnedAt < 0) earnedAt = now();
                events.onRewardEarned();
            } else {
                events.onClosed();
            }
            Frame();
        }
        // Well past the quarter second, so a late or second payment would show up in the counts.
        RunFor(1);
        EXPECT_EQ(paid, c.paid);
        // Holds in every case, paid or not: one show ends in one closed event.
        EXPECT_EQ(closed, 1);
        if (c.paid) {
            // Narrow enough to tell payment at once from payment after 0.25 s.
            EXPECT_NEAR(paidAt - earnedAt, c.paidAfter, 0.06);
        }
        // The handler refers to `closed`, which ends with this round of the loop, so it must go
        // before the next case shows an ad.
        ads.OnRewardedAdClosed.Remove(closedHandler);
    }
}

TEST_F(AdsTimelineTest, AppOpenIsNotShownStaleOrSoonAfterAnotherFullScreenAd) {
    auto utc = AdsManager::Clock::now();
    // Wall-clock time is moved by hand, apart from the frames, so hours can pass without running
    // them. The hook is set before Start() because the first app-open ad is loaded there.
    ads.hooks.utcNow = [&] { return utc; };
    Start();
    ads.LoadInterAd();
    RunUntil(30);  // past the start-up lock
    int readyEvents = 0;
    ads.OnAppOpenAdReadyToShow.Add([&](const std::string&) { ++readyEvents; });
    auto closeAppOpen = [&] {
        mediation->Shown(AdFormat::AppOpen).onClosed();
        // Slightly more than the 5 s lock, so the next check fails or passes for its own reason.
        RunFor(5.1);  // its own lock
    };

    ASSERT_TRUE(ads.IsAppOpenAdsAvailable());
    // The limit is 120 minutes: 119 is still fresh, and the 121 further down make the ad loaded
    // after this close stale.
    utc += std::chrono::minutes(119);
    EXPECT_TRUE(ads.ShowAppOpenAds()) << "loaded under 2 hours ago";
    EXPECT_FALSE(ads.ShowAppOpenAds()) << "one on screen already";
    closeAppOpen();

    utc += std::chrono::minutes(121);
    // The refused call also starts the replacement load, and the scripted network fills it in time
    // for the next line.
    EXPECT_FALSE(ads.ShowAppOpenAds()) << "stale";
    EXPECT_TRUE(ads.ShowAppOpenAds()) << "the stale one was replaced";
    closeAppOpen();

    RunFor(15);  // the interstitial lock of the app-open close
    ads.ShowInterAds("close_shop", nullptr);
    mediation->Open(AdFormat::Interstitial);
    mediation->Shown(AdFormat::Interstitial).onClosed();
    RunFor(3);
    EXPECT_FALSE(ads.ShowAppOpenAds()) << "3 s after an interstitial opened";
    world.time().timeScale = 0;
    RunFor(5);
    EXPECT_FALSE(ads.ShowAppOpenAds()) << "the lock runs on game time, so not while paused";
    world.time().timeScale = 1;
    // 3 s before the pause and 2.1 s after it make 5.1 s of game time; the 5 s in between don't
    // count.
    RunFor(2.1);
    EXPECT_TRUE(ads.ShowAppOpenAds()) << "over 5 s of game time later";
    // The handler was added after the first load, so the three are the reload after the first
    // close, the replacement of the stale ad and the reload after the second close. The last ad is
    // never closed here.
    EXPECT_EQ(readyEvents, 3);
}

// The network reports no close, so the manager's own timeout has to end the show and raise the
// closed event.
TEST_F(AdsTimelineTest, AnAppOpenAdThatNeverClosesIsTakenDownSoTheCoverLifts) {
    Start();
    std::vector<std::string> closed;
    ads.OnAppOpenAdClosed.Add([&](const std::string& placement) { closed.push_back(placement); });
    ASSERT_TRUE(ads.ShowAppOpenAds());
    // Stops one second short of the timeout; the 1.1 s below then crosses it by a tenth.
    RunFor(ads.settings.appOpenCloseTimeoutSeconds - 1);
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(ads.appOpen.showing);
    // Opened only now, so that it captures just what is logged around the timeout.
    LogCapture log;
    RunFor(1.1);
    EXPECT_EQ(closed, std::vector<std::string>{"app_open"});
    EXPECT_FALSE(ads.appOpen.showing);
    // The network was also told to take the ad down, not merely forgotten by the manager.
    EXPECT_EQ(mediation->dismissed, 1);
    EXPECT_EQ(log.CountStartingWith("App-open ad did not report closing"), 1);
    mediation->Shown(AdFormat::AppOpen).onClosed();  // late: nothing more
    EXPECT_EQ(closed.size(), 1u);

    // A show that fails also lifts the cover opened for it.
    RunFor(6);
    ASSERT_TRUE(ads.ShowAppOpenAds());
    mediation->Shown(AdFormat::AppOpen).onShowFailed("broken");
    EXPECT_EQ(closed, (std::vector<std::string>{"app_open", "app_paused"}));
}

TEST_F(AdsTimelineTest, AMediationNetworkThatNeverStartsLeavesEveryRequestAnswered) {
    // The last argument keeps a network from starting. Start() isn't used, so the fixture's
    // pointers stay null and the chain is reached through chainNet.
    auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time(), false);
    auto c = std::make_unique<ScriptedAdNetwork>("chain", world.time(), false);
    ScriptedAdNetwork& chainNet = *c;
    ads.SetNetworks(std::move(c), std::move(m));
    ads.Initialize();
    int applied = 0, notReady = 0;
    ads.ExecuteOnAdMobReady([&] { ++applied; });
    ads.OnRewardedAdsNotReadyCauseLoading.Add([&] { ++notReady; });
    // Long past the start-up lock, so the interstitial below is refused as Unloaded and not as
    // Interval.
    RunFor(60);
    EXPECT_FALSE(ads.IsMediationInitialized());
    EXPECT_FALSE(chainNet.started);
    std::vector<Reason> reasons;
    ads.ShowInterAds("start_woodcarve", [&](Reason r) { reasons.push_back(r); });
    // FAIL() returns from the function it is in, which works here because the lambda returns
    // nothing.
    ads.ShowRewardAds("retry", [] { FAIL() << "no reward without an ad"; });
    EXPECT_FALSE(ads.ShowAppOpenAds());
    EXPECT_EQ(reasons, std::vector<Reason>{Reason::Unloaded});
    EXPECT_EQ(notReady, 1);
    // The action queued for a ready network must not run when that network never gets ready.
    EXPECT_EQ(applied, 0);
}

TEST_F(AdsTimelineTest, RevenueAndImpressionsCarryThePlacement) {
    Start();
    chain->decide = [](AdFormat, const std::string&) { return true; };
    ads.SetAdmobInterIdChain("unit-x", 0.3f);
    ads.LoadInterAd();
    // Past the start-up lock, or the show below would be refused.
    RunUntil(26);
    std::vector<std::string> events;
    ads.OnAdsRevenueRecordedEvent.Add([&](const std::string& placement, const std::string& unit,
                                          const std::string& network, const std::string& format, double value,
                                          const std::string& currency) {
        events.push_back(placement + " " + unit + " " + network + " " + format + " " + std::to_string(value) +
                         " " + currency);
    });
    ads.OnInterstitialAdRecordImpression.Add(
        [&](const std::string& p) { events.push_back("impression " + p); });
    // The networks report only amounts and currency, so the placement in both events has to come
    // from this call.
    ads.ShowInterAds("select_color", nullptr);
    chain->Open(AdFormat::Interstitial);
    // 12500 micros / 1,000,000 = 0.0125, which std::to_string prints with six decimals as
    // 0.012500.
    chain->Shown(AdFormat::Interstitial).onPaid({12500, "EUR"});  // micros
    EXPECT_EQ(events, (std::vector<std::string>{"impression select_color",
                                                "select_color unit-x chain INTERSTITIAL 0.012500 EUR"}));
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

TEST_F(AdsTimelineTest, BannersFollowTheCounterAndTakeTurnsAsTheCollapsibleOne) {
    Start();
    ads.UseBottomBanner();
    ads.SetBannerVisibility(true);
    // Sets how long after a close the next collapsible show is refused: the call right after the
    // semi-adaptive close fails, the one 15.1 s later succeeds.
    ads.settings.collapsibleBannerInterval = 15;
    ads.UseAdMobAdaptiveBanner("", 0.3f);  // no chain: the built-in unit
    ads.UseAdmobCollapsibleBanner("col", 0.3f);
    ads.UseAdmobSemiAdaptiveBanner("semi", 0.3f);
    ScriptedAdNetwork::Banner* adaptive = chain->LiveBanner(ads.adUnitIds.admobAdaptiveBannerDefault);
    ASSERT_NE(adaptive, nullptr);
    EXPECT_TRUE(adaptive->request.extras.empty());
    adaptive->Load(false);
    EXPECT_TRUE(adaptive->shown);
    EXPECT_EQ(ads.GetAdaptiveBannerHeightInPixels(), 150);
    struct Change {
        std::function<void()> act;
        bool shown;
    };
    // Visibility and the ads switch each hide the banner on their own, and undoing either brings
    // the same banner back without a new load.
    for (const Change& c :
         {Change{[&] { ads.SetBannerVisibility(false); }, false},
          Change{[&] { ads.SetBannerVisibility(true); }, true},
          Change{[&] { ads.SetAdsEnabled(false); }, false}, Change{[&] { ads.SetAdsEnabled(true); }, true}}) {
        c.act();
        EXPECT_EQ(adaptive->shown, c.shown);
    }

    EXPECT_FALSE(ads.ShowCollapsibleBanner("next_step", 0.15f)) << "nothing loaded yet";
    RunFor(5.1);  // the semi-adaptive banner loads after 2 s, the collapsible one after 5 s
    ScriptedAdNetwork::Banner* collapsible = chain->LiveBanner("col");
    ScriptedAdNetwork::Banner* semi = chain->LiveBanner("semi");
    ASSERT_TRUE(collapsible && semi);
    ASSERT_EQ(collapsible->request.extras.size(), 2u);
    EXPECT_EQ(collapsible->request.extras[0], (std::pair<std::string, std::string>{"collapsible", "bottom"}));
    // Only the key is compared, not the id that goes with it.
    EXPECT_EQ(collapsible->request.extras[1].first, "collapsible_request_id");
    collapsible->Load(true);
    semi->Load(true);
    EXPECT_FALSE(collapsible->shown || semi->shown) << "collapsible loads wait hidden";

    // Both ready: the semi-adaptive one shows now and takes the adaptive banner's place.
    int opened = 0, closed = 0;
    ads.collapsibleBanner.CollapsibleBannerOpeningEvent = [&] { ++opened; };
    ads.collapsibleBanner.CollapsibleBannerClosedEvent = [&] { ++closed; };
    EXPECT_TRUE(ads.ShowCollapsibleBanner("next_step", 0.15f));
    EXPECT_TRUE(semi->shown);
    // Two bottom banners must not stay alive together, so showing one destroys the other.
    EXPECT_FALSE(adaptive->alive);
    semi->events.onOpened();
    semi->events.onClosed();
    EXPECT_TRUE(semi->shown) << "it stays as the bottom banner";
    EXPECT_EQ(opened + closed, 2);
    EXPECT_FALSE(ads.ShowCollapsibleBanner("reset_step", 0.15f)) << "within the interval after a close";

    // Only the collapsible one is ready: it shows after the delays.
    RunFor(15.1);
    // The semi-adaptive banner is already on screen, so the turn passes to the collapsible one.
    EXPECT_TRUE(ads.ShowCollapsibleBanner("close_shop", 0.25f));
    // Still short of the 0.55 s in total; the extra 0.1 s below makes 0.6 s and passes it.
    RunFor(0.5);  // 0.3 + 0.25 s
    EXPECT_FALSE(collapsible->shown);
    RunFor(0.1);
    EXPECT_TRUE(collapsible->shown);
    collapsible->events.onClosed();
    EXPECT_FALSE(collapsible->shown) << "hidden on close";
    Frame();
    EXPECT_FALSE(collapsible->alive) << "and loaded again";
    EXPECT_NE(chain->LiveBanner("col"), nullptr);
    // The second close must not reach the callbacks set for the first show.
    EXPECT_EQ(opened + closed, 2) << "the one-shot callbacks ran once";
}

// Fails each banner as soon as it is requested and notes when the next one appears.
TEST_F(AdsTimelineTest, ABannerThatFailsWalksItsChainThenBacksOff) {
    Start();
    ads.UseAdMobAdaptiveBanner("x|y", 0.3f);
    std::vector<std::pair<std::string, long>> tries;  // unit, tenths of a second
    for (int i = 0; i < 5; ++i) {
        ScriptedAdNetwork::Banner& b = chain->banners.back();
        // Whole tenths of a second keep the comparisons below in integers: 0.3 s is 3, 2 s is 20,
        // 4 s is 40, each with one tenth to spare.
        tries.push_back({b.request.unitId, std::lround(now() * 10)});
        b.events.onFailed("No fill");
        // A new request shows as growth of the list, so frames run until then and the next round
        // reads its time.
        size_t before = chain->banners.size();
        while (chain->banners.size() == before) Frame();
    }
    // y, x (0.3 s), then the whole chain again after 2 s, and again after 4 s.
    EXPECT_EQ(tries[0].first, "y");
    EXPECT_EQ(tries[1].first, "x");
    EXPECT_EQ(tries[2].first, "y");
    EXPECT_EQ(tries[3].first, "x");
    EXPECT_EQ(tries[4].first, "y");
    EXPECT_NEAR(tries[1].second - tries[0].second, 3, 1);
    EXPECT_NEAR(tries[2].second - tries[1].second, 20, 1);
    EXPECT_NEAR(tries[4].second - tries[3].second, 40, 1);
}

}  // namespace
}  // namespace ws
