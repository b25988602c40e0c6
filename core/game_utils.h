#pragma once
// Small game-wide helpers: the sound switches and one-line notifications.
#include <functional>
#include <string>

namespace ws {

class MasterAudio;

class GameUtils {
public:
    // Set at start-up by the game flow.
    static inline MasterAudio* masterAudio = nullptr;

    // Shows `message` on the notification view when one exists; otherwise nothing. The view
    // registers itself as the sink while it lives, so game code needs no screen headers.
    static void ShowNoti(const std::string& message);
    static inline std::function<void(const std::string&)> notificationSink;

    static void SetMusicEnabled(bool on);
    static void SetSoundEnabled(bool on);
};

// Loads the scene of that name in place of the current one (at the end of this frame).
class World;
struct OpenSceneManager {
    static bool OpenScene(World& world, const std::string& name);
};

}  // namespace ws
