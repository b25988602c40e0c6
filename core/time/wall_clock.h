#pragma once
// The local date and time of day, for what follows the calendar rather than the frame: the daily
// bonus, the days since the first start. The game reads it through WallClock::Current(), which is
// the phone's clock unless the app (the --now flag) or a test puts another in its place.
#include <chrono>

#include "core/time/date_time.h"

namespace ws {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Local date and time now.
    virtual DateTime Now() const = 0;
    // How far local time is ahead of UTC, in seconds; the device's own zone unless told otherwise.
    virtual int64_t UtcOffsetSeconds() const;
    // The same moment in UTC.
    DateTime UtcNow() const { return Now().AddSeconds(-UtcOffsetSeconds()); }

    // The clock the game reads; the system clock until SetCurrent is given another.
    static const WallClock& Current();
    // `clock` must outlive its use; null goes back to the system clock.
    static void SetCurrent(const WallClock* clock);
};

// The device's local time.
class SystemWallClock : public WallClock {
public:
    DateTime Now() const override;
};

// A time that moves only when told: tests.
class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(DateTime now = {}, int64_t utcOffsetSeconds = 0)
        : now_(now), utcOffset_(utcOffsetSeconds) {}
    DateTime Now() const override { return now_; }
    int64_t UtcOffsetSeconds() const override { return utcOffset_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(int64_t seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
    int64_t utcOffset_;
};

// Starts at a chosen moment and runs on at the real pace, so a developer can start the game on any
// day (--now) and still watch the daily bonus count down.
class OffsetWallClock : public WallClock {
public:
    explicit OffsetWallClock(DateTime start);
    DateTime Now() const override;

private:
    DateTime start_;
    std::chrono::steady_clock::time_point startedAt_;
};

}  // namespace ws
