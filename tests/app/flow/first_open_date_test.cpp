// The first-open date follows the game's clock (a developer's --now included), in UTC+7.
#include <gtest/gtest.h>

#include "app/flow/game_flow.h"
#include "core/time/wall_clock.h"

namespace ws {
namespace {

TEST(FirstOpenDateTest, ReadsTheGameClockInUtcPlusSeven) {
    struct Case {
        DateTime local;
        int64_t utcOffsetSeconds;
        const char* text;
    };
    const Case cases[] = {
        {{2026, 12, 21, 9, 0, 0}, 0, "20261221"},
        {{2026, 12, 21, 17, 0, 0}, 0, "20261222"},          // 17:00 UTC is past midnight in UTC+7
        {{2026, 12, 31, 23, 30, 0}, 7 * 3600, "20261231"},  // already in UTC+7
        {{2027, 1, 1, 1, 0, 0}, 9 * 3600, "20261231"},      // two hours behind in UTC+7
        {{2026, 2, 28, 20, 0, 0}, -5 * 3600, "20260301"},   // 01:00 UTC on 1 March
    };
    for (const Case& c : cases) {
        FixedWallClock clock(c.local, c.utcOffsetSeconds);
        WallClock::SetCurrent(&clock);
        EXPECT_EQ(GameFlow::FirstOpenDateText(), c.text) << FormatNowFlag(c.local);
    }
    WallClock::SetCurrent(nullptr);
}

}  // namespace
}  // namespace ws
