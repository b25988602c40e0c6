/*
 * Copies the option values between the current context and whichever store ProfileStorage::Get
 * picks at that moment.
 */
#include "core/profile/option_setting.h"

#include "core/locale/localize_manager.h"
#include "core/profile/profile_storage.h"

namespace ws {

void OptionSetting::Initialize() {
    Preferences& prefs = ProfileStorage::Get();
    soundEnabled = prefs.GetInt(kSoundKey, 1) == 1;
    musicEnabled = prefs.GetInt(kMusicKey, 1) == 1;
    vibrateEnabled = prefs.GetInt(kVibrateKey, 1) == 1;
    language = LanguageFromNumber(prefs.GetInt(kLanguageKey, 0));
    // Runs after the language is read, since the texts follow the value passed here.
    LocalizeManager::Current().SetCurrentLanguage(language);
}

void OptionSetting::Save() {
    Preferences& prefs = ProfileStorage::Get();
    prefs.SetInt(kSoundKey, soundEnabled ? 1 : 0);
    prefs.SetInt(kMusicKey, musicEnabled ? 1 : 0);
    prefs.SetInt(kVibrateKey, vibrateEnabled ? 1 : 0);
    // The inner cast takes the LanguageType out of the context handle; the outer one makes it a
    // number.
    prefs.SetInt(kLanguageKey, static_cast<int>(static_cast<LanguageType>(language)));
}

}  // namespace ws
