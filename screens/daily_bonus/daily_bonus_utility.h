#pragma once
// The daily bonus's arithmetic: the coins of each day of the 25-day cycle, where the cycle stands,
// how long until the next bonus and how that wait reads on the clock.
#include <array>
#include <string>

#include "core/time/date_time.h"

namespace ws::DailyBonusUtility {

// Coins for days 1 to 25; every fifth day pays more.
inline constexpr std::array<int, 25> kDefaultBonus{250, 250, 300, 300, 500,  350, 350, 400, 400,
                                                   600, 450, 450, 500, 500,  800, 550, 550, 600,
                                                   600, 1000, 650, 650, 700, 700, 1200};

// Seconds from now until the profile's daily bonus time: negative once it has passed. With no
// profile loaded, 0 (nothing to wait for, nothing to pay either).
float GetRemainingTime();
// The bonus may be claimed now.
inline bool IsDue() { return GetRemainingTime() <= 0; }

// `totalSecond` as "HH:MM:SS", each at least two digits (3725 -> "01:02:05"); below 0 reads 00:00:00.
void ToHourMinuteSecond(std::string& sb, int totalSecond);

// A stored day of the cycle brought into 0 .. length - 1, going round as the cycle does.
int CycleIndex(int index, int length);

// When the next bonus may be claimed after one claimed at `now`: the next midnight.
DateTime NextBonusTime(const DateTime& now);
// A bonus time that makes the bonus claimable at once: yesterday's midnight.
DateTime SkippedBonusTime(const DateTime& now);

}  // namespace ws::DailyBonusUtility
