/*
 * Pins down the two text forms of the calendar type and its arithmetic. The table tests format a
 * value and parse it back, or feed in text of the wrong shape and expect no value. The arithmetic
 * tests move a date by some seconds and then measure the distance between the two ends, so adding
 * and subtracting have to agree. A last test walks day by day through a full leap cycle to reach
 * dates that no table lists.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

namespace ws {
namespace {

TEST(DateTimeTest, DateTextRoundTripsInTheStoredForm) {
    struct Case {
        DateTime t;
        const char* text;
    };
    // Years 1 and 9999 are the ends of the four-digit range: year 1 has to be padded to 0001, or
    // the parser would refuse the text that the formatter wrote.
    for (Case c : {Case{{2026, 12, 18, 0, 0, 0}, "12/18/2026 00:00:00"},
                   Case{{2024, 2, 29, 23, 59, 59}, "02/29/2024 23:59:59"},
                   Case{{1, 1, 1, 0, 0, 0}, "01/01/0001 00:00:00"},
                   Case{{9999, 12, 31, 13, 5, 7}, "12/31/9999 13:05:07"}}) {
        EXPECT_EQ(FormatDateText(c.t), c.text);
        auto back = ParseDateText(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, c.t) << c.text;
    }
}

TEST(DateTimeTest, DateTextRefusesEveryOtherForm) {
    for (const char* text : {
             "",
             "12/18/2026",              // no time
             "12/18/2026 00:00",        // no seconds
             "1/8/2026 00:00:00",       // one-digit fields
             "12/18/26 00:00:00",       // two-digit year
             "2026-12-18 00:00:00",     // another order
             "12-18-2026 00:00:00",     // other separators
             "12/18/2026T00:00:00",     //
             "12/18/2026 00:00:00 ",    // trailing space
             " 12/18/2026 00:00:00",    //
             "18/12/2026 00:00:00",     // day first: no month 18
             "02/30/2026 00:00:00",     // no such day
             "02/29/2025 00:00:00",     // not a leap year
             "02/29/1900 00:00:00",     // centuries aren't leap years...
             "12/18/2026 24:00:00",     // past the day's end
             "12/18/2026 12:60:00",     //
             "12/18/2026 12:00:60",     //
             "00/18/2026 00:00:00",     //
             "12/00/2026 00:00:00",     //
             "12/18/0000 00:00:00",     //
             "+2/18/2026 00:00:00",     // a sign is not a digit
             "12/18/2026 00:00:0x",     //
             "12/18/2026 12:00:00 PM",  // no 12-hour clock
         }) {
        EXPECT_FALSE(ParseDateText(text).has_value()) << "'" << text << "'";
    }
    // 2000 divides by 400 and keeps its February 29, while 1900 in the list above divides by 100
    // but not by 400 and loses it.
    EXPECT_TRUE(ParseDateText("02/29/2000 00:00:00").has_value()) << "...but every fourth one is";
}

TEST(DateTimeTest, NowFlagTakesIsoFormOnly) {
    auto t = ParseNowFlag("2026-12-18T23:59:00");
    ASSERT_TRUE(t.has_value());
    // The parentheses around the braced value stop the preprocessor from splitting it at its
    // commas into extra macro arguments.
    EXPECT_EQ(*t, (DateTime{2026, 12, 18, 23, 59, 0}));
    EXPECT_EQ(FormatNowFlag(*t), "2026-12-18T23:59:00");
    for (const char* text : {"2026-12-18 23:59:00", "2026-12-18T23:59", "2026-13-18T23:59:00",
                             "12/18/2026 23:59:00", "2026-12-18T23:59:00Z"})
        EXPECT_FALSE(ParseNowFlag(text).has_value()) << text;
}

TEST(DateTimeTest, ArithmeticFollowsTheCalendar) {
    struct Case {
        DateTime from;
        // The products in the rows are computed as int before they widen to this type: 365 * 86400
        // is 31536000 and fits, but with a 32-bit int a row of more than 24855 days would
        // overflow.
        int64_t seconds;
        DateTime to;
    };
    for (Case c : {
             Case{{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
             Case{{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},
             Case{{2025, 2, 28, 12, 0, 0}, 86400, {2025, 3, 1, 12, 0, 0}},
             Case{{2026, 3, 1, 0, 0, 0}, -1, {2026, 2, 28, 23, 59, 59}},
             Case{{1970, 1, 1, 0, 0, 0}, -1, {1969, 12, 31, 23, 59, 59}},
             Case{{1900, 3, 1, 0, 0, 0}, -86400, {1900, 2, 28, 0, 0, 0}},
             Case{{2026, 1, 1, 0, 0, 0}, 365 * 86400, {2027, 1, 1, 0, 0, 0}},
         }) {
        EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to) << FormatDateText(c.from) << " + " << c.seconds;
        // Measured from the earlier operand, so a row with -1 second must give -1 back and not a
        // distance without sign.
        EXPECT_EQ(c.to.SecondsSince(c.from), c.seconds);
    }
    EXPECT_EQ((DateTime{2026, 12, 18, 23, 59, 0}).Date(), (DateTime{2026, 12, 18, 0, 0, 0}));
    EXPECT_LT((DateTime{2026, 12, 18, 23, 59, 0}), (DateTime{2026, 12, 19, 0, 0, 0}));
}

TEST(DateTimeTest, EveryDayOfFourCenturiesRoundTripsThroughSeconds) {
    // Covers every leap rule and both sides of the epoch.
    DateTime day{1800, 1, 1, 6, 30, 15};
    // 400 Gregorian years have 400 * 365 + 97 leap days = 146097 days. That takes the walk from
    // 1800-01-01 to 2200-01-01, and the ten days more end it on 2200-01-11 with the time of day
    // unchanged.
    for (int i = 0; i < 146097 + 10; ++i) {
        ASSERT_TRUE(day.IsValid()) << FormatDateText(day);
        DateTime next = day.AddDays(1);
        // The checks in this loop are ASSERTs, so the first bad day ends the test instead of
        // repeating the failure for thousands of days after it.
        ASSERT_EQ(DateTime::FromTotalSeconds(day.TotalSeconds()), day);
        ASSERT_GT(next, day);
        ASSERT_TRUE(next.day == day.day + 1 || next.day == 1) << FormatDateText(day);
        day = next;
    }
    EXPECT_EQ(day, (DateTime{2200, 1, 11, 6, 30, 15}));
}

}  // namespace
}  // namespace ws
