#pragma once
// Frame time as the game sees it. The world advances it once per frame from a clock that tests
// and deterministic runs replace with a manual one.
#include <cstdint>

namespace ws {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since some fixed start; never decreases.
    virtual double Now() const = 0;
};

// Wall time from SDL's performance counter.
class SystemClock : public Clock {
public:
    SystemClock();
    double Now() const override;

private:
    uint64_t start_;
    double frequency_;
};

// Time that moves only when told to.
class ManualClock : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

struct Time {
    float deltaTime = 0;          // scaled seconds of this frame (fixed step inside FixedUpdate)
    float unscaledDeltaTime = 0;  // real seconds of this frame, after the long-frame clamp
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    // A long frame (a hitch, a breakpoint, the app returning from background) counts as this much.
    float maximumDeltaTime = 0.1f;
    int maxFixedStepsPerFrame = 5;
    // Frames per second the game asks for; the app's frame limiter follows it (0: no limit).
    int targetFrameRate = 60;
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // unscaled seconds since start
    double fixedTime = 0;
    int frameCount = 0;
    bool inFixedStep = false;

    // Real seconds since start, read from the clock now (not frozen for the frame).
    double realtimeSinceStartup() const { return clock ? clock->Now() - startTime : 0.0; }

    const Clock* clock = nullptr;
    double startTime = 0;
};

}  // namespace ws
