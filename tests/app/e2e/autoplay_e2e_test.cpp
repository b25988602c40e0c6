// The whole game, headless: the bot plays a stand-in level of each mode from the main menu
// through synthetic taps, and the profile file afterwards holds what the player earned.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "tests/app/e2e/game_process.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

struct GameRun {
    int exitCode = 0;
    nlohmann::json stats;
    nlohmann::json profile;
};

GameRun Play(const TempFolder& data, std::vector<std::string> args, int frames = 6000) {
    const std::string stats = data / "stats.json";
    args.insert(args.end(), {"--frames", std::to_string(frames), "--stats", stats});
    GameProcess game(data.path, args);
    EXPECT_TRUE(game.started());
    GameRun run;
    run.exitCode = game.Wait();
    run.stats = ReadJsonFile(stats);
    run.profile = ReadProfile(data.path);
    return run;
}

// The simulated ad networks fill nothing: no test ad or banner comes between the taps.
void NoAdsFill(const TempFolder& data) {
    std::ofstream(data / "ads_simulation.json") << R"({"fillRate": 0})";
}

std::vector<std::string> PlayedSteps(const nlohmann::json& stats, size_t level) {
    if (!stats.contains("levels") || stats["levels"].size() <= level) return {};
    return stats["levels"][level]["steps"].get<std::vector<std::string>>();
}

TEST(AutoplayEndToEndTest, EachModePlaysALevelAndTheProfileKeepsIt) {
    struct Case {
        const char* mode;
        std::vector<std::string> extra;
        const char* levelMember;
        std::vector<std::string> steps;
        int money;  // the start, and (-1) what the completion screen reported paying on top
    };
    const Case cases[] = {
        {"woodturning",
         {},
         "woodturningLevel",
         {"stepCut", "stepSponge", "stepSpray", "stepPattern", "stepDecal", "stepEvaluate"},
         150},
        {"laser", {"--coins", "2500"}, "woodLaserLevel", {"stepCut", "stepSpray", "stepEvaluate"}, 500},
        // Carving opens on the third day of play: a first start, then one two days later.
        {"carving",
         {"--now", "2026-12-21T09:00:00"},
         "woodCarveLevel",
         {"stepClean", "stepCut", "stepSpray", "stepEvaluate"},
         150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TempFolder data;
        if (std::string(c.mode) == "carving") {
            GameRun first = Play(data, {"--now", "2026-12-19T23:30:00"}, 5);
            ASSERT_EQ(first.exitCode, 0);
        }
        // A folder that isn't there yet is made for the step shots.
        const std::string shots = data / "shots/new";
        std::vector<std::string> args = {"--autoplay", c.mode, "--levels", "1", "--step-shots", shots};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        GameRun run = Play(data, args);
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_TRUE(run.stats.is_object());
        ASSERT_EQ(run.stats["levels"].size(), 1u) << run.stats.dump();
        EXPECT_EQ(run.stats["levels"][0]["mode"], c.mode);
        EXPECT_EQ(PlayedSteps(run.stats, 0), c.steps);
        // Every step leaves its picture, the ones that end by themselves (the carving cut) too.
        for (const std::string& step : c.steps)
            EXPECT_TRUE(std::filesystem::is_regular_file(shots + "/1_" + step + ".png")) << step;
        if (std::string(c.mode) == "woodturning") {
            const nlohmann::json& level = run.stats["levels"][0];
            EXPECT_FALSE(level.value("target", "").empty()) << "the lathe's entry names its target";
            // Turned close to the target: the blank's radius is 4, and an uncut blank is more than
            // 1.5 off a vase on average.
            ASSERT_TRUE(level.contains("cutGap")) << level.dump();
            EXPECT_LT(level["cutGap"]["mean"].get<float>(), 0.3f) << level.dump();
            // Sprayed over, read back from the paint, and three decals tapped on.
            EXPECT_GT(level.value("paint", 0.0f), 0.6f) << level.dump();
            EXPECT_EQ(level.value("decals", 0), 3) << level.dump();
        }
        ASSERT_TRUE(run.profile.is_object());
        EXPECT_EQ(run.profile[c.levelMember], 2);
        EXPECT_EQ(run.profile["passCount"], 1);
        EXPECT_EQ(run.profile["startCount"], 1);
        // The coins the completion screen showed and paid, and nothing else.
        const nlohmann::json& level = run.stats["levels"][0];
        ASSERT_TRUE(level.contains("reward")) << level.dump();
        EXPECT_EQ(run.profile["money"], c.money + level["reward"].get<int>());
        EXPECT_EQ(run.stats["coins"]["end"], run.profile["money"]);
    }
}

// Two laser levels bought with the coins, each cut, sprayed mask by mask and judged for real: the
// coins go up by exactly what the completion screen paid for each.
TEST(AutoplayEndToEndTest, TwoLaserLevelsPayWhatTheirRealScoresEarn) {
    TempFolder data;
    NoAdsFill(data);
    GameRun run = Play(data, {"--autoplay", "laser", "--levels", "2", "--coins", "2500"}, 9000);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.stats["levels"].size(), 2u) << run.stats.dump();
    int paid = 0;
    for (const nlohmann::json& level : run.stats["levels"]) {
        EXPECT_EQ(level["steps"], (std::vector<std::string>{"stepCut", "stepSpray", "stepEvaluate"}));
        EXPECT_GE(level.value("sprayedMasks", 0), 1) << level.dump();
        const float accuracy = level.value("accuracy", 0.0f);
        EXPECT_GT(accuracy, 50) << "a cut along the guide line: " << level.dump();
        EXPECT_NEAR(level.value("reward", -1), accuracy * 3, 1) << "three coins a point: " << level.dump();
        paid += level.value("reward", 0);
    }
    // 2000 of the 2500 bought the mode.
    EXPECT_EQ(run.stats["coins"]["start"], 2500);
    EXPECT_EQ(run.stats["coins"]["end"].get<int>(), 500 + paid);
    EXPECT_EQ(run.profile["money"].get<int>(), 500 + paid);
    EXPECT_EQ(run.profile["woodLaserLevel"], 3);
}

// A profile with every counter at the top of its range: a level of each mode still plays (an
// overflow stops the game under the sanitizers) and the counters stay at the top. The three games
// run side by side to keep it quick.
TEST(AutoplayEndToEndTest, CountersAtTheTopStillPlayALevelOfEachMode) {
    constexpr int kTop = std::numeric_limits<int>::max();
    nlohmann::json profile = nlohmann::json::object();
    for (const char* counter : {"dailyBonusIndex", "sessionCount", "dayActive", "woodturningLevel",
                                "startCount", "passCount", "woodturningSpecialOfferIndex", "woodLaserLevel",
                                "woodCarveLevel", "interstitalImpression", "rewardedImpression"})
        profile[counter] = kTop;
    profile["money"] = kTop;
    profile["firstOpenDateData"] = "01/01/2020 00:00:00";  // long past the day carving opens
    struct Case {
        const char* mode;
        const char* levelMember;
    };
    const Case cases[] = {
        {"woodturning", "woodturningLevel"}, {"laser", "woodLaserLevel"}, {"carving", "woodCarveLevel"}};
    std::vector<std::unique_ptr<TempFolder>> folders;
    std::vector<std::unique_ptr<GameProcess>> games;
    for (const Case& c : cases) {
        const TempFolder& data = *folders.emplace_back(std::make_unique<TempFolder>());
        std::ofstream(data / "prefs.json") << nlohmann::json{{"user_data", profile}}.dump();
        games.push_back(std::make_unique<GameProcess>(
            data.path, std::vector<std::string>{"--autoplay", c.mode, "--frames", "6000", "--stats",
                                                data / "stats.json"}));
        ASSERT_TRUE(games.back()->started());
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(games[i]->Wait(), 0);
        nlohmann::json stats = ReadJsonFile(*folders[i] / "stats.json");
        ASSERT_TRUE(stats.is_object());
        EXPECT_EQ(stats["levels"].size(), 1u) << stats.dump();
        nlohmann::json saved = ReadProfile(folders[i]->path);
        ASSERT_TRUE(saved.is_object());
        for (const char* counter : {c.levelMember, "passCount", "startCount", "sessionCount"})
            EXPECT_EQ(saved[counter], kTop) << counter;
    }
}

TEST(AutoplayEndToEndTest, StepShotsIntoAFolderThatCantBeMadeRefuseToStart) {
    TempFolder data;
    std::ofstream(data / "a_file") << "not a folder";
    GameRun run = Play(data, {"--autoplay", "laser", "--step-shots", data / "a_file/shots"});
    EXPECT_EQ(run.exitCode, 2);
    std::ifstream log(data / "woodshop.log");
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[error] --step-shots: the folder '" + (data / "a_file/shots") + "' can't be made"),
              std::string::npos)
        << text;
}

// The same levels from recorded touches alone (made with --autoplay and --record, replayed on the
// same seed and fixed step, so every tap lands on the frame and the button it was made for).
TEST(AutoplayEndToEndTest, RecordedTouchesPlayALevelOfEachMode) {
    struct Case {
        const char* script;
        std::vector<std::string> extra;
        const char* levelMember;
    };
    const Case cases[] = {
        {"woodturning_level.jsonl", {}, "woodturningLevel"},
        {"laser_level.jsonl", {"--coins", "2500"}, "woodLaserLevel"},
        {"carving_level.jsonl", {"--now", "2026-12-21T10:00:00"}, "woodCarveLevel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        TempFolder data;
        NoAdsFill(data);  // the scripts were recorded with nothing on screen but the game
        if (std::string(c.script).rfind("carving", 0) == 0) {
            GameRun first = Play(data, {"--seed", "1", "--now", "2026-12-19T10:00:00"}, 5);
            ASSERT_EQ(first.exitCode, 0);
        }
        std::vector<std::string> args = {"--seed", "1", "--input-script",
                                         std::string(WOODSHOP_TEST_DATA_DIR) + "/input_scripts/" + c.script};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        GameRun run =
            Play(data, args, 4500);  // the woodturning script (cut, finish, result) takes most of it
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_TRUE(run.profile.is_object());
        EXPECT_EQ(run.profile[c.levelMember], 2);
        EXPECT_EQ(run.profile["passCount"], 1);
    }
}

// Without the coins, the laser is tried through a rewarded ad watched to its end; the mode stays
// locked. With no ad to be had, the bot stops and says why.
TEST(AutoplayEndToEndTest, LaserWithoutCoinsIsTriedThroughARewardedAd) {
    TempFolder data;
    GameRun run = Play(data, {"--autoplay", "laser", "--levels", "1"});
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.stats["levels"].size(), 1u) << run.stats.dump();
    ASSERT_TRUE(run.profile.is_object());
    EXPECT_EQ(run.profile["woodLaserLevel"], 2);
    EXPECT_EQ(run.profile["woodLaserUnlocked"], false);
    EXPECT_EQ(run.profile["rewardedImpression"], 1);
    EXPECT_EQ(run.profile["money"], 150 + 300);
}

TEST(AutoplayEndToEndTest, LaserWithoutCoinsOrAdsStopsWithAReason) {
    TempFolder data;
    NoAdsFill(data);
    GameRun run = Play(data, {"--autoplay", "laser", "--levels", "1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.stats["levels"].empty());
    EXPECT_NE(run.stats.value("stopped", "").find("laser is locked"), std::string::npos) << run.stats.dump();
    ASSERT_TRUE(run.profile.is_object());
    EXPECT_EQ(run.profile["money"], 150);
    EXPECT_EQ(run.profile["woodLaserUnlocked"], false);
}

// A player back the next day finds the daily bonus open over the menu: the bot claims it with a
// tap before it plays, the coins land in the profile and the report says what the bonus paid.
TEST(AutoplayEndToEndTest, TheNextDayTheBotClaimsTheDailyBonusFirst) {
    TempFolder data;
    NoAdsFill(data);
    GameRun first = Play(data, {"--autoplay", "laser", "--coins", "2500", "--now", "2027-01-01T10:00:00"});
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.stats.value("dailyBonus", -1), 0) << "the first day's bonus waits for a cleared level";
    GameRun next = Play(data, {"--autoplay", "laser", "--coins", "2500", "--now", "2027-01-02T10:00:00"});
    ASSERT_EQ(next.exitCode, 0);
    ASSERT_EQ(next.stats["levels"].size(), 1u) << next.stats.dump();
    EXPECT_EQ(next.stats.value("dailyBonus", -1), 250) << next.stats.dump();
    ASSERT_TRUE(next.profile.is_object());
    EXPECT_EQ(next.profile["dailyBonusIndex"], 1);
    EXPECT_EQ(next.profile["dailyBonusTimeData"], "01/03/2027 00:00:00");
    EXPECT_EQ(next.profile["money"], 2500 + 250 + next.stats["levels"][0]["reward"].get<int>());
}

// Killed without warning at moments spread over start-up and play: whatever is on disk is a whole
// profile, and it never goes back on a level that was cleared before.
TEST(AutoplayEndToEndTest, ProfileSurvivesAKillAtAnyMoment) {
    TempFolder data;
    int lastLevel = 1;
    for (int delayMs : {200, 700, 1500, 2500, 3500}) {
        {
            GameProcess game(data.path, {"--autoplay", "laser", "--levels", "50", "--coins", "2500"});
            ASSERT_TRUE(game.started());
            game.KillAfter(std::chrono::milliseconds(delayMs));
        }
        nlohmann::json prefs = ReadJsonFile(data / "prefs.json");
        // Killed before the first save: nothing is lost either.
        if (prefs.is_discarded() || !prefs.contains("user_data")) continue;
        nlohmann::json profile = ReadProfile(data.path);
        ASSERT_TRUE(profile.is_object()) << "a half-written profile after a kill at " << delayMs << " ms";
        int level = profile["woodLaserLevel"];
        EXPECT_GE(level, lastLevel);
        lastLevel = level;
    }
    // Killed the moment a cleared level reaches the disk: the clear is kept, no pause needed.
    {
        GameProcess game(data.path, {"--autoplay", "laser", "--levels", "50", "--coins", "2500"});
        ASSERT_TRUE(game.started());
        // A laser level sprays every mask before it pays: a sanitized build on shared cores takes
        // minutes for one.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
        while (std::chrono::steady_clock::now() < deadline) {
            nlohmann::json profile = ReadProfile(data.path);
            if (profile.is_object() && profile["woodLaserLevel"].get<int>() > lastLevel) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        game.KillAfter(std::chrono::milliseconds(0));
    }
    nlohmann::json profile = ReadProfile(data.path);
    ASSERT_TRUE(profile.is_object());
    EXPECT_GT(profile["woodLaserLevel"].get<int>(), lastLevel);
    lastLevel = profile["woodLaserLevel"];

    // And the next start reads it.
    GameRun run = Play(data, {}, 5);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.profile.is_object());
    EXPECT_GE(run.profile["woodLaserLevel"].get<int>(), lastLevel);
}

}  // namespace
}  // namespace ws
