/*
 * Forwards each switch to the shared mixer front; while that is null the call is dropped, not
 * stored.
 */
#include "core/audio/sound_switches.h"

#include "core/audio/master_audio.h"
#include "core/game_hooks.h"

namespace ws {

void SoundSwitches::SetMusicEnabled(bool on) {
    if (GameUtils::masterAudio) GameUtils::masterAudio->SetMusicEnabled(on);
}

void SoundSwitches::SetSoundEnabled(bool on) {
    if (GameUtils::masterAudio) GameUtils::masterAudio->SetSoundEnabled(on);
}

}  // namespace ws
