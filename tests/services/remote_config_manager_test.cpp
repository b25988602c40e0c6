/*
 * Checks how the remote configuration manager gets, types, caches and reports its values, against
 * a scripted service that plays out a chosen result. A test sets preferences, backend and
 * callback; Initialize then gives the service the variables' values as defaults and starts a
 * fetch. Ticking a manual clock lets the fetch and then the activation finish, after which the
 * values are taken over, saved to the preferences except for the id chains, and announced through
 * OnFetchCompleted. Tests that need several runs build a new manager in a new world over the same
 * folder.
 */
#include "services/remote_config_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "tests/services/scripted_remote_config.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

using R = RemoteConfigManager;

// folder is declared before prefs, which opens its path. remote and service don't own what they
// point to: the manager belongs to its world, and the service to the manager.
struct RemoteConfigTest : ServiceFixture {
    TempFolder folder;
    std::unique_ptr<Preferences> prefs = std::make_unique<Preferences>(folder.path);
    RemoteConfigManager* remote = nullptr;
    ScriptedRemoteConfig* service = nullptr;
    std::vector<bool> results;  // every OnFetchCompleted, in order
    std::vector<int> resultFrames;

    // A manager with its own preferences and a scripted service, as the game would start it.
    void Make(ScriptedRemoteConfig::Script script = ScriptedRemoteConfig::Online()) {
        remote = &R::Instance(world);
        remote->SetPreferences(*prefs);
        auto scripted = std::make_unique<ScriptedRemoteConfig>(*remote, script);
        // Kept before the move so that a test can still change the script or the server's values
        // between Make and Initialize.
        service = scripted.get();
        remote->SetBackend(std::move(scripted));
        remote->OnFetchCompleted = [this](bool fetched) {
            results.push_back(fetched);
            resultFrames.push_back(frame());
        };
    }
};

TEST_F(RemoteConfigTest, TheThirtyFiveVariablesInOrderWithTheirDefaults) {
    Make();
    remote->Initialize();
    ASSERT_EQ(remote->variables.size(), 35u);
    EXPECT_EQ(remote->variables.front()->Key, "reloadAdaptiveOnCloseAd");
    EXPECT_EQ(remote->variables.back()->Key, "showRateLevelData");
    int forced = 0;
    for (Variable* v : remote->variables) forced += v->forceRemote;
    EXPECT_EQ(forced, 6) << "the six id chains";
    EXPECT_TRUE(R::Values().admobInterIdChain.forceRemote);
    // The service's in-app defaults are the variables' values, typed as the service keeps them.
    EXPECT_EQ(service->defaults.size(), 35u);
    // Floats reach the service as doubles and whole numbers as 64-bit integers, which is why the
    // expected values are written as 25.0 and int64_t{2}.
    EXPECT_EQ(service->defaults.at("interstitialAd_Interval"), ConfigValue(25.0));
    EXPECT_EQ(service->defaults.at("sessionShowInterOnStartLevel"), ConfigValue(int64_t{2}));
    EXPECT_EQ(service->defaults.at("reloadAdaptiveOnCloseAd"), ConfigValue(true));
    EXPECT_EQ(service->defaults.at("showRateLevelData"), ConfigValue(std::string("2|5|9|15|25")));
}

// Every outcome of a fetch calls back exactly once, with the texts the game logs for it.
TEST_F(RemoteConfigTest, EveryFetchOutcomeCallsBackOnceWithItsLogLines) {
    struct Case {
        const char* name;
        // The task's outcome and the fetch status are separate: the first picks taskLine, the
        // second decides fetched. In the pending case the task completes and the callback still
        // gets false.
        FetchTaskOutcome task;
        LastFetchStatus status;
        FetchFailureReason reason;
        bool fetched;
        const char* taskLine;
        std::string statusLine;  // the frame number follows it
    };
    for (const Case& c : {
             Case{"success", FetchTaskOutcome::Completed, LastFetchStatus::Success, FetchFailureReason::None,
                  true, "Fetch completed successfully!",
                  "Remote data loaded and ready (last fetch time 2025-01-01 12:00:00)."},
             Case{"pending", FetchTaskOutcome::Completed, LastFetchStatus::Pending, FetchFailureReason::None,
                  false, "Fetch completed successfully!", "Latest Fetch call still pending."},
             Case{"throttled", FetchTaskOutcome::Faulted, LastFetchStatus::Failure,
                  FetchFailureReason::Throttled, false, "Fetch encountered an error.",
                  "Fetch throttled until 2025-01-01 13:00:00"},
             Case{"generic failure", FetchTaskOutcome::Canceled, LastFetchStatus::Failure,
                  FetchFailureReason::Error, false, "Fetch canceled.", "Fetch failed for unknown reason"},
             // The service reports something else: consumers must still hear that nothing came.
             Case{"unknown status", FetchTaskOutcome::Completed, LastFetchStatus::Other,
                  FetchFailureReason::None, false, "Fetch completed successfully!",
                  "RemoteConfig: the fetch ended without a known status"},
         }) {
        SCOPED_TRACE(c.name);
        ManualClock runClock;
        World runWorld(&runClock);
        Preferences runPrefs(folder.path);
        LogCapture log;
        auto& manager = R::Instance(runWorld);
        manager.SetPreferences(runPrefs);
        manager.SetBackend(std::make_unique<ScriptedRemoteConfig>(
            manager, ScriptedRemoteConfig::Script{c.task, c.status, c.reason, 0.5f, 0}));
        std::vector<bool> got;
        // Frame on which the callback came. The status line ends with this number, so its full
        // text can only be put together after the run.
        int at = -1;
        manager.OnFetchCompleted = [&](bool fetched) {
            got.push_back(fetched);
            at = runWorld.time().frameCount;
        };
        manager.Initialize();
        EXPECT_TRUE(got.empty()) << "the reply comes on a later frame";
        for (int i = 0; i < 40; ++i) {
            runClock.Advance(0.05);
            runWorld.Tick();
        }
        ASSERT_EQ(got, std::vector<bool>{c.fetched});
        EXPECT_EQ(manager.isDataFetched, c.fetched);

        std::vector<std::string> lines = log.Lines();
        auto find = [&](const std::string& text) { return std::find(lines.begin(), lines.end(), text); };
        auto configured = find("RemoteConfig configured and ready!");
        auto fetching = find("Fetching data...");
        auto task = find(c.taskLine);
        auto status = find(c.statusLine + std::to_string(at));
        ASSERT_NE(status, lines.end()) << c.statusLine << at;
        // Iterator order stands for log order. As status is known to be a real line, an earlier
        // one that is missing would be end() and break the chain.
        EXPECT_TRUE(configured < fetching && fetching < task && task < status);
        // Only the successful fetch prints the variables. The prefix with the dash leaves out the
        // line for an unknown status, which has a colon after RemoteConfig.
        EXPECT_EQ(log.CountStartingWith("RemoteConfig - "), c.fetched ? 35 : 0);
        if (c.fetched) {
            EXPECT_NE(find("RemoteConfig - reloadAdaptiveOnCloseAd: True"), lines.end());
            EXPECT_NE(find("RemoteConfig - collapsibleBannerShowDelayTime: 0.2"), lines.end());
            EXPECT_EQ(lines.back(), "RemoteConfig - showRateLevelData: 2|5|9|15|25");
        }
    }
}

// A run of the game, as far as remote configuration goes: the store is opened from disk, so only
// what an earlier run saved is there.
struct GameRun {
    bool online;
    std::map<std::string, ConfigValue> server;
};
struct RunSeen {
    bool fetched;
    float interval;
    std::string interChain;
    std::string rateLevels;
};

RunSeen PlayRun(const std::string& folder, const GameRun& run) {
    ManualClock clock;
    Preferences prefs(folder);
    // Declared after the clock and the preferences so that it is destroyed before them, as it and
    // its manager use both.
    World world(&clock);
    auto& manager = R::Instance(world);
    manager.SetPreferences(prefs);
    auto service = std::make_unique<ScriptedRemoteConfig>(
        manager, run.online ? ScriptedRemoteConfig::Online() : ScriptedRemoteConfig::Offline());
    service->server = run.server;
    manager.SetBackend(std::move(service));
    // An optional keeps no answer apart from an answer of false, and lets the loop end as soon as
    // the callback has come.
    std::optional<bool> fetched;
    manager.OnFetchCompleted = [&](bool f) { fetched = f; };
    manager.Initialize();
    for (int i = 0; i < 40 && !fetched; ++i) {
        clock.Advance(0.05);
        world.Tick();
    }
    EXPECT_TRUE(fetched.has_value()) << "OnFetchCompleted never came";
    return {fetched.value_or(false), R::Values().interstitialAd_Interval, R::Values().admobInterIdChain,
            R::Values().showRateLevelData};
}

TEST_F(RemoteConfigTest, WhatOneRunFetchesTheNextRunFindsOffline) {
    const std::map<std::string, ConfigValue> server = {{"interstitialAd_Interval", 40.0},
                                                       {"admobInterIdChain", std::string("a|b,c")}};
    struct Case {
        const char* name;
        std::vector<GameRun> runs;
        RunSeen last;  // what the last run of the list sees
    };
    // With 40 fetched in the first run, the second run reads 40 from the preferences, whether it
    // is offline or online with a server that has no values. The id chain is a|b,c in the run that
    // fetched it and back at its default in the next.
    for (const Case& c : {
             Case{"first start offline keeps the defaults", {{false, {}}}, {false, 25, "", "2|5|9|15|25"}},
             Case{"fetched values are used at once", {{true, server}}, {true, 40, "a|b,c", "2|5|9|15|25"}},
             Case{"a fetched interval is read back offline",
                  {{true, server}, {false, {}}},
                  {false, 40, "", "2|5|9|15|25"}},
             Case{"an id chain is for its run only",
                  {{true, server}, {true, {}}},
                  {true, 40, "", "2|5|9|15|25"}},
         }) {
        SCOPED_TRACE(c.name);
        // One folder per case, shared by its runs: it is the only thing that carries over between
        // them. Each run overwrites seen, so the checks look at the last.
        TempFolder store;
        RunSeen seen{};
        for (const GameRun& run : c.runs) seen = PlayRun(store.path, run);
        EXPECT_EQ(seen.fetched, c.last.fetched);
        EXPECT_EQ(seen.interval, c.last.interval);
        EXPECT_EQ(seen.interChain, c.last.interChain);
        EXPECT_EQ(seen.rateLevels, c.last.rateLevels);
        // Opens the store afresh, so it finds what was saved to disk and not what a manager held
        // in memory.
        EXPECT_FALSE(Preferences(store.path).HasKey("admobInterIdChain")) << "id chains are never cached";
    }
}

TEST_F(RemoteConfigTest, FetchedValuesCountOnlyOnceActivated) {
    Make();
    // The fetch has answered by 0.6 s but activation takes another second, so the first checks
    // fall between the two and the later ones, at 1.7 s, after both.
    service->script.activationSeconds = 1;
    service->server = {{"interstitialAd_Interval", 40.0}};
    remote->Initialize();
    RunFor(0.6);  // the fetch has answered; activation runs
    EXPECT_EQ(service->fetches, 1);
    EXPECT_EQ(R::Values().interstitialAd_Interval.Value, 25);
    EXPECT_FALSE(prefs->HasKey("interstitialAd_Interval")) << "nothing cached before activation";
    EXPECT_FALSE(remote->isDataFetched);
    EXPECT_TRUE(results.empty());
    RunFor(1.1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(R::Values().interstitialAd_Interval.Value, 40);
    EXPECT_EQ(Preferences(folder.path).GetFloat("interstitialAd_Interval"), 40) << "saved to disk";
}

TEST_F(RemoteConfigTest, TheServiceValuesAreTakenByTypeAndAWrongOneIsRefused) {
    Make();
    struct Case {
        const char* key;
        ConfigValue value;
        std::string text;  // the variable's value afterwards
    };
    // 0x100000005 is 2^32 + 5, so its low 32 bits leave 5. Text for a number and 2.5 for a whole
    // number are refused, and the defaults 20 and 2 stay. Rounding down would also give 2; the
    // warning count at the end is what shows the refusal.
    std::vector<Case> cases = {
        {"useNativeAdViewEngage", true, "True"},
        {"nativeAdViewEngageMinLoadToShow", int64_t{3}, "3"},
        {"minLevelShowAd", int64_t{0x100000005}, "5"},  // the service's 64 bits cut to 32
        {"interstitialAd_Interval", 12.5, "12.5"},
        {"collapsibleBannerAd_Interval", int64_t{30}, "30"},  // a whole number is a number too
        {"showRateLevelData", std::string("3|6"), "3|6"},
        {"interstitialAdRewarded_Interval", std::string("forty"), "20"},  // refused: keeps the default
        {"sessionShowInterOnStartLevel", 2.5, "2"},
    };
    for (const Case& c : cases) service->server[c.key] = c.value;
    int warnings = Log::Count(LogLevel::Warning);
    remote->Initialize();
    RunFor(1);
    ASSERT_EQ(results, std::vector<bool>{true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (Variable* v : remote->variables)
            if (v->Key == c.key) {
                EXPECT_EQ(v->ValueText(), c.text);
            }
    }
    EXPECT_EQ(Log::Count(LogLevel::Warning) - warnings, 35 + 2 + 1)
        << "the 35 value lines, the two refusals and the cut";
}

TEST_F(RemoteConfigTest, InitializeWithinStartsWithCachedValuesWhenAnalyticsNeverComes) {
    // Stored before the manager starts, as an earlier run would have left it; the failed fetch
    // must not put the default 25 back.
    prefs->SetFloat("interstitialAd_Interval", 40);
    Make(ScriptedRemoteConfig::Offline());
    // Starts a five-second wait for Initialize. The checks at 4.9 s and 5.1 s enclose the moment
    // when the manager goes ahead without it.
    remote->InitializeWithin(5);
    RunFor(4.9);
    EXPECT_FALSE(remote->initialized());
    RunFor(0.2);
    EXPECT_TRUE(remote->initialized());
    EXPECT_EQ(R::Values().interstitialAd_Interval.Value, 40);
    RunFor(1);
    EXPECT_EQ(results, std::vector<bool>{false}) << "advertising configures itself all the same";

    // The manager has already started by itself, so this call must bring neither a second fetch
    // nor a second callback.
    remote->Initialize();  // analytics turns up late
    RunFor(1);
    EXPECT_EQ(service->fetches, 1);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(RemoteConfigTest, AnalyticsFirstMakesTheTimeoutDoNothing) {
    Make();
    remote->InitializeWithin(5);
    RunFor(1);
    remote->Initialize();
    // Runs on to 7 s, past the 5 s limit, so a timeout that still acted would show as a second
    // fetch or result.
    RunFor(6);
    EXPECT_EQ(service->fetches, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace
}  // namespace ws
