/*
 * Runs the remote configuration manager against a backend that answers each fetch from a JSON file
 * in a data folder. A test writes the file, hands the manager its preferences, backend and
 * callback, calls Initialize and then ticks a manual clock, because the answer comes on a later
 * frame. The checks read the values through RemoteConfigManager::Values() and look at the log, so
 * runs that start their own manager also get their own world, folder and preferences.
 */
#include "services/local_remote_config.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "services/remote_config_manager.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

using R = RemoteConfigManager;

// The folder comes first because members are built in declaration order and both stores take its
// path.
struct LocalRemoteConfigTest : ServiceFixture {
    TempFolder folder;
    DataFolder data{folder.path};
    Preferences prefs{folder.path};
    std::vector<bool> results;

    // Starts remote configuration on the shipped service over `file` (none when null).
    void Start(const char* file) {
        if (file) {
            ASSERT_TRUE(data.WriteAtomic(LocalRemoteConfig::kFileName, file));
        }
        auto& remote = R::Instance(world);
        remote.SetPreferences(prefs);
        remote.SetBackend(std::make_unique<LocalRemoteConfig>(remote, &data));
        remote.OnFetchCompleted = [this](bool fetched) { results.push_back(fetched); };
        remote.Initialize();
    }
};

TEST_F(LocalRemoteConfigTest, TheFileIsTheServerAndBadPartsAreIgnoredWithALine) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
        // Expected values after the run; 25, 2 and 2|5|9|15|25 are the defaults, which stay
        // wherever the file gives nothing usable.
        float interval;
        int sessions;
        std::string rateLevels;
        int warnings, errors;  // lines about the file, each naming it
    };
    for (const Case& c : {
             // The third case yields three warnings: text for a number, 2.5 for a whole number,
             // and the unknown key. Its rate levels still arrive as 3|6, so bad entries don't
             // spoil the good one. A file that can't be used as a whole gives one warning and one
             // error.
             Case{"no file", nullptr, 25, 2, "2|5|9|15|25", 0, 0},
             Case{"good values", R"({"interstitialAd_Interval": 40, "sessionShowInterOnStartLevel": 3,
                                     "showRateLevelData": "3|6"})",
                  40, 3, "3|6", 0, 0},
             Case{"a wrong kind and an unknown key",
                  R"({"interstitialAd_Interval": "40", "sessionShowInterOnStartLevel": 2.5, "nope": 1,
                      "showRateLevelData": "3|6"})",
                  25, 2, "3|6", 3, 0},
             Case{"not JSON", "{\"interstitialAd_Interval\": 40", 25, 2, "2|5|9|15|25", 1, 1},
             Case{"not an object", "[40]", 25, 2, "2|5|9|15|25", 1, 1},
         }) {
        SCOPED_TRACE(c.name);
        ManualClock runClock;
        World runWorld(&runClock);
        TempFolder runFolder;
        DataFolder runData(runFolder.path);
        Preferences runPrefs(runFolder.path);
        if (c.file) {
            ASSERT_TRUE(runData.WriteAtomic(LocalRemoteConfig::kFileName, c.file));
        }
        auto& remote = R::Instance(runWorld);
        remote.SetPreferences(runPrefs);
        remote.SetBackend(std::make_unique<LocalRemoteConfig>(remote, &runData));
        std::vector<bool> got;
        remote.OnFetchCompleted = [&](bool fetched) { got.push_back(fetched); };
        // Counts are running totals, so the start is noted before Initialize. A fetch that
        // succeeds also logs one warning for each of the 35 variables: with three bad entries the
        // total rises by 38, and 3 remain.
        int warnings = Log::Count(LogLevel::Warning) + 35;  // the value lines of a fetch
        int errors = Log::Count(LogLevel::Error);
        LogCapture log;
        remote.Initialize();
        for (int i = 0; i < 20; ++i) {
            runClock.Advance(0.05);
            runWorld.Tick();
        }
        EXPECT_EQ(got, std::vector<bool>{true}) << "a file is never worse than no answer";
        EXPECT_EQ(R::Values().interstitialAd_Interval.Value, c.interval);
        EXPECT_EQ(R::Values().sessionShowInterOnStartLevel.Value, c.sessions);
        EXPECT_EQ(R::Values().showRateLevelData.Value, c.rateLevels);
        EXPECT_EQ(Log::Count(LogLevel::Warning) - warnings, c.warnings);
        EXPECT_EQ(Log::Count(LogLevel::Error) - errors, c.errors);
        // Adds 1 for each captured line that names the file, which ties the counted warnings and
        // errors to it.
        int naming = 0;
        for (const std::string& line : log.Lines())
            naming += line.find(LocalRemoteConfig::kFileName) != std::string::npos;
        EXPECT_EQ(naming, c.warnings + c.errors);
    }
}

// A run of its own on a remote configuration file: the lines it logged that say a value changed
// on its way in. `check` looks at the values while the run's manager still holds them.
std::vector<std::string> FetchAndCollectCuts(const char* file, const std::function<void()>& check) {
    ManualClock runClock;
    World runWorld(&runClock);
    TempFolder runFolder;
    DataFolder runData(runFolder.path);
    Preferences runPrefs(runFolder.path);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which this function's return
    // type doesn't allow.
    EXPECT_TRUE(runData.WriteAtomic(LocalRemoteConfig::kFileName, file));
    auto& remote = R::Instance(runWorld);
    remote.SetPreferences(runPrefs);
    remote.SetBackend(std::make_unique<LocalRemoteConfig>(remote, &runData));
    LogCapture log;
    remote.Initialize();
    for (int i = 0; i < 20; ++i) {
        runClock.Advance(0.05);
        runWorld.Tick();
    }
    check();
    std::vector<std::string> cuts;
    // The phrase occurs both when a whole number is cut and when a number is too large for a
    // float, so both tests can use this filter.
    for (const std::string& line : log.Lines())
        if (line.find("doesn't fit") != std::string::npos) cuts.push_back(line);
    return cuts;
}

TEST_F(LocalRemoteConfigTest, AWholeNumberPast32BitsIsCutAndSaidSo) {
    struct Case {
        const char* file;
        int32_t cut;
        const char* warning;  // empty: none
    };
    for (
        const Case& c : {
            // Cutting keeps the low 32 bits, read as signed: 4294967297 is 2^32 + 1 and leaves 1;
            // 2^63 - 1 leaves 32 one bits, which is -1; -2^31 - 1 wraps round to 2147483647.
            Case{R"({"sessionShowInterOnStartLevel": 4294967297})", 1,
                 "RemoteConfig - sessionShowInterOnStartLevel: the service's 4294967297 doesn't fit 32 bits; "
                 "cut to 1"},
            Case{R"({"sessionShowInterOnStartLevel": 9223372036854775807})", -1,
                 "RemoteConfig - sessionShowInterOnStartLevel: the service's 9223372036854775807 doesn't fit "
                 "32 bits; cut to -1"},
            Case{
                R"({"sessionShowInterOnStartLevel": -2147483649})", 2147483647,
                "RemoteConfig - sessionShowInterOnStartLevel: the service's -2147483649 doesn't fit 32 bits; "
                "cut to 2147483647"},
            Case{R"({"sessionShowInterOnStartLevel": 5})", 5, ""},
        }) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> cuts = FetchAndCollectCuts(
            c.file, [&] { EXPECT_EQ(R::Values().sessionShowInterOnStartLevel.Value, c.cut); });
        EXPECT_EQ(cuts, std::string(c.warning).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.warning});
    }
}

// A number no float can hold would be undefined as a float: the game keeps the value it has.
TEST_F(LocalRemoteConfigTest, ANumberPastAFloatKeepsTheValueAndSaysSo) {
    std::vector<std::string> cuts =
        FetchAndCollectCuts(R"({"interstitialAd_Interval": 1e300, "collapsibleBannerAd_Interval": 12})", [] {
            // 1e300 is far beyond the largest float, about 3.4e38. The 25 alone could also mean an
            // unread file, so the second key proves that the file was taken.
            EXPECT_FLOAT_EQ(R::Values().interstitialAd_Interval.Value, 25);
            EXPECT_FLOAT_EQ(R::Values().collapsibleBannerAd_Interval.Value, 12) << "the file was read";
        });
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_NE(cuts[0].find("interstitialAd_Interval"), std::string::npos) << cuts[0];
}

TEST_F(LocalRemoteConfigTest, AnswersOnALaterFrameAfterItsLatency) {
    Start(R"({"interstitialAd_Interval": 40})");
    EXPECT_TRUE(results.empty()) << "never inside the call";
    // The latency ends between the two checks: nothing by 0.2 s, the answer by 0.4 s.
    RunFor(0.2);
    EXPECT_TRUE(results.empty());
    RunFor(0.2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(prefs.GetFloat("interstitialAd_Interval"), 40);
}

}  // namespace
}  // namespace ws
