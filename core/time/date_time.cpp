/*
 * Converts between calendar fields, seconds counted from 1970-01-01 and two fixed-width text
 * forms. Arithmetic goes through the seconds: AddSeconds turns the fields into a count, adds, and
 * splits the sum into fields again. Both parsers share ParseFixed and return nothing for an
 * invalid date, while the formatters and TotalSeconds take the fields as they are.
 */
#include "core/time/date_time.h"

#include <cstdio>

namespace ws {

namespace {

// Days from 1970-01-01 to the given civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4 (584388 days) and doe is 135080; together they make 719468, so the
    // result is 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Division truncates toward zero, so a negative count is shifted first to round down to its
    // era.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365; the last day of an era, 146096, gives year
    // 399 rather than 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so 10 and 11 are January and February, which get their year
    // back below.
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Rounds down for negative values: second -1 falls on day -1, leaving 86399, or 23:59:59 on
// 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Reads `count` ASCII digits at `at`; -1 if any is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Both forms are fixed-width: each field starts at a set offset, with set separators between.
struct Layout {
    size_t year, month, day, hour, minute, second;
};

std::optional<DateTime> ParseFixed(std::string_view text, const Layout& layout,
                                   std::initializer_list<std::pair<size_t, char>> separators) {
    // Must come first: the separator checks and Digits index the text without testing its length.
    if (text.size() != 19) return std::nullopt;
    for (auto [pos, c] : separators)
        if (text[pos] != c) return std::nullopt;
    DateTime t{Digits(text, layout.year, 4), Digits(text, layout.month, 2),  Digits(text, layout.day, 2),
               Digits(text, layout.hour, 2), Digits(text, layout.minute, 2), Digits(text, layout.second, 2)};
    if (!t.IsValid()) return std::nullopt;  // also catches a non-digit (-1)
    return t;
}

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table lookup in range; 0 days means no day fits.
    if (month < 1 || month > 12) return 0;
    // 2000 is a leap year, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool DateTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

DateTime DateTime::Date() const {
    return {year, month, day, 0, 0, 0};
}

int64_t DateTime::TotalSeconds() const {
    return DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromTotalSeconds(int64_t seconds) {
    int64_t days = FloorDiv(seconds, kSecondsPerDay);
    int64_t rest = seconds - days * kSecondsPerDay;
    DateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    // A rest of 3725 splits into 1 hour, 2 minutes and 5 seconds.
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    return FromTotalSeconds(TotalSeconds() + seconds);
}

std::string FormatDateText(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                  t.minute, t.second);
    return buffer;
}

std::optional<DateTime> ParseDateText(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    return ParseFixed(text, {6, 0, 3, 11, 14, 17}, {{2, '/'}, {5, '/'}, {10, ' '}, {13, ':'}, {16, ':'}});
}

std::string FormatNowFlag(const DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buffer;
}

std::optional<DateTime> ParseNowFlag(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS
    return ParseFixed(text, {0, 5, 8, 11, 14, 17}, {{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}});
}

}  // namespace ws
