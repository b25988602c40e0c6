#pragma once
// What game code calls into without knowing the things above it: the mixer, the notification view
// and the coin counter. Whoever owns the thing sets its hook while it lives; unset, a call through
// the hook does nothing.
#include <functional>
#include <string>

namespace ws {

class MasterAudio;

class GameUtils {
public:
    // Set at start-up by the game flow.
    static inline MasterAudio* masterAudio = nullptr;

    // The notification view registers itself as the sink while it lives, so game code needs no
    // screen headers.
    static inline std::function<void(const std::string&)> notificationSink;

    // Refreshes the coin counter on screen. The counter sits above core, so whoever owns it sets
    // this while it lives; unset, a purchase just doesn't redraw it.
    static inline std::function<void()> cashInfoUpdater;
};

}  // namespace ws
