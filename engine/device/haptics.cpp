/*
 * Plays a pattern of waits and buzzes by walking an index through it as time passes. Vibrate
 * stores the pattern and enters segment 0; after that AfterUpdate feeds the unscaled frame time to
 * Tick, which steps past the segments that have run out. Entering an odd segment starts the
 * rumble, and without a device the walk goes on just the same.
 */
#include "engine/device/haptics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "engine/log.h"

namespace ws {

Haptics::Haptics(World& world) : world_(world) {
    // Kept apart from the device pointer, so the destructor can shut the subsystem down even when
    // no device was opened.
    sdlHaptic_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!sdlHaptic_ || SDL_NumHaptics() < 1) return;
    device_ = SDL_HapticOpen(0);
    if (device_ && SDL_HapticRumbleInit(device_) != 0) {
        SDL_HapticClose(device_);
        device_ = nullptr;
    }
    if (device_) Log::Info(std::string("Haptics: rumbling on '") + SDL_HapticName(0) + "'");
}

Haptics::~Haptics() {
    if (device_) SDL_HapticClose(device_);
    if (sdlHaptic_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::AfterUpdate() {
    Tick(world_.time().unscaledDeltaTime);
}

void Haptics::Vibrate(int milliseconds) {
    if (milliseconds <= 0) {
        Log::Warning("Haptics: vibrate for " + std::to_string(milliseconds) + " ms ignored");
        return;
    }
    Log::Debug("Haptics: vibrate " + std::to_string(milliseconds) + " ms");
    // The empty wait puts the buzz at odd index 1, and Tick(0) steps past it at once, so the buzz
    // starts within this call.
    pattern_ = {0, milliseconds};
    repeat_ = -1;
    intoSegmentMs_ = 0;
    EnterSegment(0);
    Tick(0);
}

void Haptics::Vibrate(const std::vector<int>& pattern, int repeat) {
    std::string text;
    for (int ms : pattern) text += (text.empty() ? "" : ", ") + std::to_string(ms);
    Log::Debug("Haptics: vibrate pattern [" + text + "] repeat " + std::to_string(repeat));
    if (pattern.empty() || std::any_of(pattern.begin(), pattern.end(), [](int ms) { return ms < 0; })) {
        Log::Warning("Haptics: pattern [" + text + "] refused: it needs durations of zero or more");
        return;
    }
    // A repeating part that sums to zero would make the round in Tick zero, and fmod by zero gives
    // NaN.
    if (repeat >= static_cast<int>(pattern.size()) ||
        (repeat >= 0 && std::accumulate(pattern.begin() + repeat, pattern.end(), 0LL) == 0)) {
        Log::Warning("Haptics: repeat " + std::to_string(repeat) +
                     " can't loop that pattern; playing it once");
        repeat = -1;
    }
    pattern_ = pattern;
    repeat_ = std::max(-1, repeat);
    intoSegmentMs_ = 0;
    EnterSegment(0);
    Tick(0);
}

void Haptics::Cancel() {
    Log::Debug("Haptics: cancel");
    if (device_ && isVibrating()) SDL_HapticRumbleStop(device_);
    segment_ = -1;
    intoSegmentMs_ = 0;
}

void Haptics::EnterSegment(int index) {
    segment_ = index;
    // Even indexes are waits, and a buzz of zero length never reaches the device.
    if (index % 2 == 1 && pattern_[static_cast<size_t>(index)] > 0)
        Rumble(pattern_[static_cast<size_t>(index)]);
}

void Haptics::Rumble(int milliseconds) {
    if (device_) SDL_HapticRumblePlay(device_, 0.6f, static_cast<Uint32>(milliseconds));
}

void Haptics::Tick(float seconds) {
    if (!active()) return;
    intoSegmentMs_ += std::max(0.0, static_cast<double>(seconds) * 1000.0);
    const int count = static_cast<int>(pattern_.size());
    while (active() && intoSegmentMs_ >= pattern_[static_cast<size_t>(segment_)]) {
        intoSegmentMs_ -= pattern_[static_cast<size_t>(segment_)];
        int next = segment_ + 1;
        if (next >= count) {
            if (repeat_ < 0) {
                segment_ = -1;
                intoSegmentMs_ = 0;
                break;
            }
            // A long frame can span many rounds of a short pattern: skip the whole rounds.
            double round = std::accumulate(pattern_.begin() + repeat_, pattern_.end(), 0.0);
            // With {0, 100, 50} repeating from 1, 470 ms into segment 1 leaves 320 after both
            // parts; fmod by 150 leaves 20, so the buzz is entered with 20 ms already gone.
            intoSegmentMs_ = std::fmod(intoSegmentMs_, round);
            next = repeat_;
        }
        EnterSegment(next);
    }
}

}  // namespace ws
