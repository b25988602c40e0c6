/*
 * Helpers that work on their arguments alone, but for GetRemainingTime, which reads the profile
 * and the wall clock.
 */
#include "screens/daily_bonus/daily_bonus_utility.h"

#include <cstdio>

#include "core/profile/user_data.h"
#include "core/time/wall_clock.h"

namespace ws::DailyBonusUtility {

float GetRemainingTime() {
    if (!UserData::current) return 0;
    return static_cast<float>(UserData::current->GetDailyBonusTime().SecondsSince(WallClock::Current().Now()));
}

void ToHourMinuteSecond(std::string& sb, int totalSecond) {
    if (totalSecond < 0) totalSecond = 0;
    char text[32];
    // Hours don't wrap at a day: 90000 seconds read 25:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", totalSecond / 3600, totalSecond / 60 % 60,
                  totalSecond % 60);
    sb = text;
}

int CycleIndex(int index, int length) {
    if (length <= 0) return 0;
    const int wrapped = index % length;
    // The remainder keeps the sign of `index`: -1 % 25 is -1, which becomes 24.
    return wrapped < 0 ? wrapped + length : wrapped;
}

DateTime NextBonusTime(const DateTime& now) {
    return now.Date().AddDays(1);
}

DateTime SkippedBonusTime(const DateTime& now) {
    return now.Date().AddDays(-1);
}

}  // namespace ws::DailyBonusUtility
