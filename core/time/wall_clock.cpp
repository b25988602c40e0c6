/*
 * Supplies local time from the device or counted on from a chosen start. The clock in use is a
 * pointer held in the current Context, so SetCurrent affects the reads made through that same
 * context.
 */
#include "core/time/wall_clock.h"

#include <algorithm>
#include <ctime>

#include "engine/context.h"

namespace ws {

namespace {
struct ClockInUse {
    const WallClock* clock = nullptr;
};
const WallClock*& InUse() {
    return Context::Current().Get<ClockInUse>().clock;
}
}  // namespace

const WallClock& WallClock::Current() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const SystemWallClock system;
    const WallClock* clock = InUse();
    return clock ? *clock : system;
}

void WallClock::SetCurrent(const WallClock* clock) {
    InUse() = clock;
}

int64_t WallClock::UtcOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

DateTime SystemWallClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give December 2026.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};  // a leap second is 59
}

OffsetWallClock::OffsetWallClock(DateTime start)
    : start_(start), startedAt_(std::chrono::steady_clock::now()) {}

DateTime OffsetWallClock::Now() const {
    // The steady clock ignores changes to the device's time.
    auto elapsed = std::chrono::steady_clock::now() - startedAt_;
    return start_.AddSeconds(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

}  // namespace ws
