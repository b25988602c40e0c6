#pragma once
// A local calendar date and time to the second, as the player's phone shows it. The profile keeps
// its dates (first start, next daily bonus) as text in one fixed form, "MM/dd/yyyy HH:mm:ss", so a
// profile written in one region reads back the same in another.
//
// Arithmetic is plain calendar arithmetic: a day is always 86400 seconds, daylight-saving shifts
// are not modelled, so "two calendar days later" is exactly two days whatever the clocks did.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ws {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;

    // Every field in range for its month (leap years included), years 1..9999.
    bool IsValid() const;
    // Midnight at the start of the same day.
    DateTime Date() const;
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int64_t days) const { return AddSeconds(days * kSecondsPerDay); }
    // Seconds from 1970-01-01 00:00:00 on the same calendar (negative before it).
    int64_t TotalSeconds() const;
    static DateTime FromTotalSeconds(int64_t seconds);
    // This minus `earlier`, in seconds (negative when `earlier` is later).
    int64_t SecondsSince(const DateTime& earlier) const { return TotalSeconds() - earlier.TotalSeconds(); }

    // Field order makes this chronological.
    auto operator<=>(const DateTime&) const = default;

    static constexpr int64_t kSecondsPerDay = 86400;
};

int DaysInMonth(int year, int month);

// "MM/dd/yyyy HH:mm:ss", e.g. "12/18/2026 00:00:00": the form the profile stores.
std::string FormatDateText(const DateTime& t);
// Accepts exactly that form (two-digit fields, a four-digit year, 24-hour clock) holding a real
// date; anything else gives nullopt.
std::optional<DateTime> ParseDateText(std::string_view text);

// "YYYY-MM-DDTHH:MM:SS", e.g. "2026-12-18T23:59:00": the developer flag --now that sets the clock.
std::string FormatNowFlag(const DateTime& t);
std::optional<DateTime> ParseNowFlag(std::string_view text);

}  // namespace ws
