#pragma once
// What game code calls into without knowing the things above it: the mixer, the notification view
// and the coin counter. Whoever owns the thing sets its hook while it lives; unset, a call through
// the hook does nothing. One set per context.
#include <functional>
#include <string>

#include "engine/context.h"

namespace ws {

class MasterAudio;

struct GameHooks {
    MasterAudio* masterAudio = nullptr;
    std::function<void(const std::string&)> notificationSink;
    std::function<void()> cashInfoUpdater;
};

class GameUtils {
public:
    // Set at start-up by the game flow.
    static constexpr ContextValue<GameHooks, &GameHooks::masterAudio> masterAudio{};

    // The notification view registers itself as the sink while it lives, so game code needs no
    // screen headers.
    static constexpr ContextValue<GameHooks, &GameHooks::notificationSink> notificationSink{};

    // Refreshes the coin counter on screen. The counter sits above core, so whoever owns it sets
    // this while it lives; unset, a purchase just doesn't redraw it.
    static constexpr ContextValue<GameHooks, &GameHooks::cashInfoUpdater> cashInfoUpdater{};
};

}  // namespace ws
