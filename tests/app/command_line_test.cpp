/*
 * Feeds argument lists to ParseCommandLine in process and checks the options that come back, or
 * the non-zero exit code and the message on stderr when a flag is refused. An empty `options` is
 * how a refusal shows, so the tests assert on it before reading through it. The seed is followed
 * one step further, through RunSeed into Random, to see whether two starts draw the same numbers.
 * The last tests leave the command line and feed FrameStats hand-made frames to check its
 * percentiles and its list of hitches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/command_line.h"
#include "engine/app/frame_stats.h"
#include "engine/math/random.h"

namespace ws {
namespace {

// Takes the list by value because it puts the program name in front, where argv[0] belongs; argc
// then counts that name too.
ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "woodshop");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, AllFlagsTogether) {
    // --screenshot is given twice to show that it adds to a list, in order, instead of replacing
    // the earlier one.
    auto r = Parse({"--headless", "--frames",     "120",    "--fixed-dt",     "0.016",    "--screenshot",
                    "a.png@30",   "--screenshot", "b.png",  "--input-script", "in.jsonl", "--record",
                    "rec.jsonl",  "--stats",      "s.json", "--data-dir",     "/tmp/w",   "--seed",
                    "42",         "--size",       "360x640"});
    ASSERT_TRUE(r.options);
    const GameOptions& o = *r.options;
    EXPECT_TRUE(o.app.window.headless);
    EXPECT_EQ(o.app.frames, 120);
    EXPECT_DOUBLE_EQ(o.app.fixedDt, 0.016);
    ASSERT_EQ(o.app.screenshots.size(), 2u);
    EXPECT_EQ(o.app.screenshots[0].frame, 30);
    // No "@frame" was given for b.png, which is stored as -1.
    EXPECT_EQ(o.app.screenshots[1].frame, -1);
    EXPECT_EQ(o.app.inputScript, "in.jsonl");
    EXPECT_EQ(o.app.recordFile, "rec.jsonl");
    EXPECT_EQ(o.dataDir, "/tmp/w");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.app.window.width, 360);
    EXPECT_EQ(o.app.window.height, 640);
}

TEST(CommandLineTest, AutoplayAndDeveloperFlags) {
    auto r = Parse({"--autoplay", "laser", "--levels", "3", "--coins", "2000", "--now", "2026-12-25T09:30:00",
                    "--safe-area", "96,40", "--shop", "board"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->autoplay, "laser");
    EXPECT_EQ(r.options->shop, "board");
    EXPECT_EQ(r.options->levels, 3);
    EXPECT_EQ(r.options->coins, 2000);
    EXPECT_EQ(r.options->now, "2026-12-25T09:30:00");
    EXPECT_EQ(r.options->safeAreaInsets, Vector2(96, 40));
}

TEST(CommandLineTest, AModeThatPlaysAsItsOwnSceneStartsByName) {
    auto r = Parse({"--scene", "painting"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->demo, "painting");
    EXPECT_FALSE(Parse({"--scene", "painting", "--demo", "lathe"}).options) << "one scene at a time";
}

TEST(CommandLineTest, DefaultsArePortrait) {
    auto r = Parse({});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->app.window.width, 720);
    EXPECT_EQ(r.options->app.window.height, 1280);
    // Unset is distinct from a seed of 0, which a player can ask for.
    EXPECT_FALSE(r.options->seed);
}

// The first offers' rewards of a start with these flags, drawn as the menu draws them.
std::vector<int> FirstRewards(std::vector<const char*> args) {
    auto r = Parse(args);
    EXPECT_TRUE(r.options);
    // EXPECT_TRUE doesn't stop the function, so the fallback keeps a failed parse from being read
    // through an empty optional.
    Random random(r.options ? RunSeed(*r.options) : 0);
    std::vector<int> rewards;
    for (int i = 0; i < 8; ++i) rewards.push_back(random.Range(150, 200));
    return rewards;
}

TEST(CommandLineTest, OnlyASeededStartRepeatsItsRandomDraws) {
    struct Case {
        std::vector<const char*> args;
        bool repeats;
    };
    // Zero is listed as a seed of its own: it must repeat like 7 does, not count as no seed.
    const Case cases[] = {
        {{}, false},  // two players, or one player's two starts, get offers of their own
        {{"--headless", "--frames", "5"}, false},
        {{"--seed", "7"}, true},
        {{"--seed", "0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "no flags" : c.args[0]);
        // Each call parses and seeds afresh. Eight draws from about fifty values make a chance
        // match between two unseeded starts negligible.
        EXPECT_EQ(FirstRewards(c.args) == FirstRewards(c.args), c.repeats);
    }
    EXPECT_NE(FirstRewards({"--seed", "7"}), FirstRewards({"--seed", "8"}));
}

TEST(CommandLineTest, BadFlagsExitCleanlyWithNonZero) {
    // Among the less obvious ones, 1e-400 is too small for a double, 99999999999 is past the int
    // limit of 2147483647, and "@5" has a frame but no file name.
    const std::vector<std::vector<const char*>> bad = {
        {"--size", "big"},
        {"--size", "10x10"},
        {"--frames", "-3"},
        {"--frames", "many"},
        {"--screenshot", "a.png@0"},
        {"--screenshot", "@5"},
        {"--no-such-flag"},
        {"--fixed-dt", "0"},
        {"--safe-area", "96"},
        {"--safe-area", "-5,0"},
        {"--fixed-dt", "nan"},
        {"--fixed-dt", "inf"},
        {"--fixed-dt", "1e-400"},
        {"--frames", "1e3"},
        {"--levels", "0"},
        {"--autoplay", "woodturning", "--shop", "chair"},
        {"--shop", "log"},  // the shop visit is the bot's
        {"--levels", "99999999999"},
        {"--coins", "-1"},
        {"--coins", "1.5"},
        {"--seed", "-1"},
        {"--safe-area", "nan,0"},
        {"--safe-area", "0,inf"},
    };
    for (const auto& args : bad) {
        auto r = Parse(args);
        // A flag without a value has no args[1] to print.
        EXPECT_FALSE(r.options) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(r.exitCode, 0);
    }
}

TEST(CommandLineTest, ABadNumberIsExplainedWithBoundsAPersonCanRead) {
    struct Case {
        std::vector<const char*> args;
        const char* said;  // the first line on stderr
    };
    const Case cases[] = {
        {{"--fixed-dt", "nan"}, "--fixed-dt: expected a number of seconds between 0.0001 and 1, got 'nan'"},
        {{"--fixed-dt", "-inf"}, "--fixed-dt: expected a number of seconds between 0.0001 and 1, got '-inf'"},
        {{"--fixed-dt", "2"}, "--fixed-dt: expected a number of seconds between 0.0001 and 1, got '2'"},
        {{"--frames", "-3"}, "--frames: expected a whole number of frames from 1 to 2147483647, got '-3'"},
        {{"--frames", "many"},
         "--frames: expected a whole number of frames from 1 to 2147483647, got 'many'"},
        {{"--levels", "99999999999"},
         "--levels: expected a whole number of levels from 1 to 2147483647, got '99999999999'"},
        {{"--coins", "1.5"}, "--coins: expected a whole number of coins from 0 to 2147483647, got '1.5'"},
        {{"--safe-area", "nan,40"}, "--safe-area: expected a number of pixels between 0 and 4096, got 'nan'"},
    };
    for (const Case& c : cases) {
        // Capturing has to begin before the parse and be collected in the same round, as gtest
        // allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        auto r = Parse(c.args);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.options) << c.said;
        EXPECT_EQ(said.substr(0, said.find('\n')), c.said);
    }
}

TEST(FrameStatsTest, NearestRankPercentiles) {
    std::vector<double> samples;
    // With the samples 1 to 100 a value equals its rank: p95 is the 95th smallest, so 95.
    for (int i = 1; i <= 100; ++i) samples.push_back(i);
    Percentiles p = ComputePercentiles(samples);
    EXPECT_EQ(p.p50, 50);
    EXPECT_EQ(p.p95, 95);
    EXPECT_EQ(p.p99, 99);
    EXPECT_EQ(p.max, 100);
    // No samples gives zeros rather than a read past the end.
    Percentiles none = ComputePercentiles({});
    EXPECT_EQ(none.max, 0);
    FrameStats stats;
    // With a single frame each percentile is that frame's own value, so the checks below also pin
    // which position feeds which key: 6 is render_ms, 9 update_cpu_ms, 5 render_cpu_ms.
    stats.Add({16, 10, 6, 9, 5});
    auto j = stats.ToJson();
    EXPECT_EQ(j["frames"], 1);
    EXPECT_EQ(j["render_ms"]["p99"], 6.0);
    EXPECT_EQ(j["update_cpu_ms"]["max"], 9.0);
    EXPECT_EQ(j["render_cpu_ms"]["p50"], 5.0);
}

// A hitch is a frame after the first whose main-thread CPU (update and render together) passes
// 16 ms, whatever its wall time; it is reported with the step the game was in.
TEST(FrameStatsTest, HitchesAreFramesOverSixteenMillisecondsOfCpuAfterTheFirst) {
    FrameStats stats;
    std::string step = "menu";
    // Holds `step` by reference, so the assignment further down changes what is reported.
    stats.describeFrame = [&] { return step; };
    stats.Add({90, 60, 30, 60, 30});  // the first frame builds the first screen
    stats.Add({40, 30, 10, 8, 7});    // a slow machine, not a slow game
    step = "stepCut";
    // 12 + 4.5 = 16.5 ms of CPU, the one frame here over the limit.
    stats.Add({20, 15, 5, 12, 4.5});
    stats.Add({20, 15, 5, 10, 6});  // exactly at the limit
    const auto hitches = stats.ToJson()["hitches"];
    ASSERT_EQ(hitches.size(), 1u) << hitches.dump();
    // Frames are counted from 1, so this is the third Add.
    EXPECT_EQ(hitches[0]["frame"], 3);
    EXPECT_EQ(hitches[0]["step"], "stepCut");
    EXPECT_EQ(hitches[0]["cpu_ms"], 16.5);
}

}  // namespace
}  // namespace ws
