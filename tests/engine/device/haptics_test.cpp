/*
 * Checks a player for vibration patterns, which are lists of millisecond segments that alternate
 * between waiting and buzzing, with a wait first. Vibrate starts a pattern, and time moves on
 * through Tick in seconds or through the world's own ticks. The tests read the current segment,
 * which becomes -1 once the pattern is over.
 */
#include "engine/device/haptics.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/world.h"

namespace ws {
namespace {

struct HapticsTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    Haptics& haptics = world.Get<Haptics>();
};

TEST_F(HapticsTest, PatternTimeline) {
    // Wait 100 ms, buzz 200, pause 50, buzz 300: the phone convention.
    haptics.Vibrate({100, 200, 50, 300});
    struct Step {
        float advance;  // seconds
        bool vibrating;
        int segment;
    };
    // The steps add up to 0.099, 0.101, 0.3, 0.35, 0.649 and 0.651 s. A time on a boundary belongs
    // to the next segment: at 0.3 s the buzz is over and the pause has begun.
    for (Step s : {Step{0, false, 0}, Step{0.099f, false, 0}, Step{0.002f, true, 1}, Step{0.199f, false, 2},
                   Step{0.05f, true, 3}, Step{0.299f, true, 3}, Step{0.002f, false, -1}}) {
        haptics.Tick(s.advance);
        EXPECT_EQ(haptics.isVibrating(), s.vibrating) << "segment " << haptics.segment();
        EXPECT_EQ(haptics.segment(), s.segment);
    }
    EXPECT_FALSE(haptics.active());
}

TEST_F(HapticsTest, RepeatLoopsBackAndLongFramesSkipWholeRounds) {
    haptics.Vibrate({0, 100, 100}, 1);
    EXPECT_TRUE(haptics.isVibrating()) << "no wait: buzzing at once";
    EXPECT_EQ(haptics.repeat(), 1);
    // The loop covers segments 1 and 2, 200 ms a round. 0.15 s falls in the pause, and 0.25 s is
    // 50 ms into the second buzz.
    haptics.Tick(0.15f);
    EXPECT_EQ(haptics.segment(), 2);
    haptics.Tick(0.1f);
    EXPECT_EQ(haptics.segment(), 1) << "back to the repeat index";
    // 1000 s is 5000 whole rounds, which leaves the 0.12 s: 50 + 120 = 170 ms into the round, past
    // the 100 ms buzz.
    haptics.Tick(1000.0f + 0.12f);  // a frame of many rounds lands where the clock says
    EXPECT_EQ(haptics.segment(), 2);
    haptics.Cancel();
    EXPECT_FALSE(haptics.active());
    EXPECT_FALSE(haptics.isVibrating());
}

TEST_F(HapticsTest, SingleBuzzFollowsTheWorldsRealTime) {
    haptics.Vibrate(40);
    EXPECT_TRUE(haptics.isVibrating());
    // The zero is the wait that must come first.
    EXPECT_EQ(haptics.pattern(), (std::vector<int>{0, 40}));
    world.time().timeScale = 0;  // a paused game still finishes its buzz
    clock.Advance(0.02);
    world.Tick();
    EXPECT_TRUE(haptics.isVibrating());
    clock.Advance(0.03);
    world.Tick();
    EXPECT_FALSE(haptics.isVibrating());
}

TEST_F(HapticsTest, BadPatternsAreRefusedOrPlayedOnce) {
    struct Case {
        std::vector<int> pattern;
        int repeat;
        bool plays;
        int repeatAfter;
    };
    // Empty patterns and negative lengths are refused. A repeat index past the end, or one whose
    // segments add up to zero, can't loop, so the pattern plays once.
    for (const Case& c :
         {Case{{}, -1, false, -1}, Case{{10, -5}, -1, false, -1}, Case{{10, 20}, 2, true, -1},
          Case{{10, 0, 0}, 1, true, -1}, Case{{0, 20}, -7, true, -1}, Case{{0, 20, 30}, 0, true, 0}}) {
        haptics.Cancel();
        int warnings = Log::Count(LogLevel::Warning);
        haptics.Vibrate(c.pattern, c.repeat);
        EXPECT_EQ(haptics.active(), c.plays);
        EXPECT_EQ(haptics.repeat(), c.plays ? c.repeatAfter : -1);
        bool warned = Log::Count(LogLevel::Warning) > warnings;
        // Any negative repeat means once, as on the phones; only a repeat that can't loop warns.
        EXPECT_EQ(warned, !c.plays || (c.repeat >= 0 && c.repeatAfter < 0)) << "repeat " << c.repeat;
    }
    haptics.Cancel();
    int details = Log::Count(LogLevel::Debug);
    haptics.Vibrate(0);
    EXPECT_FALSE(haptics.active());
    haptics.Cancel();
    EXPECT_EQ(Log::Count(LogLevel::Debug), details + 1) << "the cancel is noted, the empty buzz warned";
}

}  // namespace
}  // namespace ws
