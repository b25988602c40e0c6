/*
 * Copies the three switches between their static fields and integer entries in whichever store
 * ProfileStorage::Get returns at the time of the call, so loading and saving keep no reference.
 */
#include "core/profile/option_setting.h"

#include "core/profile/profile_storage.h"

namespace ws {

void OptionSetting::Initialize() {
    Preferences& prefs = ProfileStorage::Get();
    soundEnabled = prefs.GetInt(kSoundKey, 1) == 1;
    musicEnabled = prefs.GetInt(kMusicKey, 1) == 1;
    vibrateEnabled = prefs.GetInt(kVibrateKey, 1) == 1;
}

void OptionSetting::Save() {
    Preferences& prefs = ProfileStorage::Get();
    prefs.SetInt(kSoundKey, soundEnabled ? 1 : 0);
    prefs.SetInt(kMusicKey, musicEnabled ? 1 : 0);
    prefs.SetInt(kVibrateKey, vibrateEnabled ? 1 : 0);
}

}  // namespace ws
