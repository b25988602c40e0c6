#include "core/game_utils.h"

#include "core/audio/master_audio.h"
#include "engine/world.h"

namespace ws {

void GameUtils::ShowNoti(const std::string& message) {
    if (notificationSink) notificationSink(message);
}

void GameUtils::SetMusicEnabled(bool on) {
    if (masterAudio) masterAudio->SetMusicEnabled(on);
}

void GameUtils::SetSoundEnabled(bool on) {
    if (masterAudio) masterAudio->SetSoundEnabled(on);
}

bool OpenSceneManager::OpenScene(World& world, const std::string& name) {
    return world.LoadScene(name);
}

}  // namespace ws
