#pragma once
// The phone's vibration motor. On desktop each call is a debug line (the chisel pulses every frame
// it cuts, too often for the log file) and, where SDL finds a rumble device (a game pad), played on
// it; with none, only the timeline below runs. The timeline is the truth tests check: whether the
// motor is on now and which pattern plays, advanced by Tick.
//
// A pattern follows the phone convention: pattern[0] is a wait before the first buzz, then buzzes
// and pauses alternate, all in milliseconds. `repeat` is the index to loop back to at the end, or -1
// to play once.
#include <SDL_haptic.h>

#include <vector>

#include "engine/world.h"

namespace ws {

class Haptics : public Subsystem {
public:
    explicit Haptics(World& world);
    ~Haptics() override;
    // Steps the timeline with the frame's real time.
    void AfterUpdate() override;

    void Vibrate(int milliseconds);
    // A bad pattern (empty, a negative duration) is refused with a warning; a repeat index out of
    // range, or a repeating part that lasts no time at all, plays once instead.
    void Vibrate(const std::vector<int>& pattern, int repeat = -1);
    void Cancel();

    // Advances the timeline by `seconds`.
    void Tick(float seconds);

    // A pattern is running (waiting, buzzing or pausing).
    bool active() const { return segment_ >= 0; }
    // The motor is buzzing right now.
    bool isVibrating() const { return active() && segment_ % 2 == 1; }
    const std::vector<int>& pattern() const { return pattern_; }
    int repeat() const { return repeat_; }
    // Index into pattern() of the part playing now; -1 when idle.
    int segment() const { return segment_; }

private:
    void EnterSegment(int index);
    void Rumble(int milliseconds);

    World& world_;
    std::vector<int> pattern_;
    int repeat_ = -1;
    int segment_ = -1;
    double intoSegmentMs_ = 0;
    SDL_Haptic* device_ = nullptr;
    bool sdlHaptic_ = false;
};

}  // namespace ws
