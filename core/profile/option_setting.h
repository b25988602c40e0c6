#pragma once
// The player's three switches (music, sound effects, vibration), kept apart from the profile as
// integer preferences ("music", "sound", "vibrate"; 1 is on, anything else off), the language the
// texts show in ("language", a LanguageType number; none stored is English), and the lengths and
// spacing of the tool buzzes.
#include "core/locale/language_type.h"
#include "engine/context.h"
#include "engine/storage/preferences.h"

namespace ws {

// The switches themselves, one set per context.
struct OptionSwitches {
    bool soundEnabled = true;
    bool musicEnabled = true;
    bool vibrateEnabled = true;
    LanguageType language = LanguageType::None;
};

struct OptionSetting {
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kSoundKey = "sound";
    static constexpr const char* kVibrateKey = "vibrate";
    static constexpr const char* kLanguageKey = "language";

    // The settings popup flips these in place; the game flow applies music and sound to the mixer.
    static constexpr ContextValue<OptionSwitches, &OptionSwitches::soundEnabled> soundEnabled{};
    static constexpr ContextValue<OptionSwitches, &OptionSwitches::musicEnabled> musicEnabled{};
    static constexpr ContextValue<OptionSwitches, &OptionSwitches::vibrateEnabled> vibrateEnabled{};
    // The settings popup sets it and the texts follow at once (LocalizeManager).
    static constexpr ContextValue<OptionSwitches, &OptionSwitches::language> language{};

    // A buzz per stroke of the sponge, the chisel and the spray can, at most one per interval.
    static constexpr int spongeVibrationMilliseconds = 25;
    static constexpr float spongeVibrationInterval = 0.035f;
    static constexpr int turningNormalVibrationMilliseconds = 15;
    static constexpr float turningNormalVibrationInterval = 0.035f;
    static constexpr int sprayVibrationMilliseconds = 10;
    static constexpr float sprayVibrationInterval = 0.035f;

    // Reads the switches from the profile's store (one never set is on) and shows the texts in the
    // stored language.
    static void Initialize();
    // Writes the switches as 1 or 0 and the language's number into the store; the caller flushes
    // (SerializeEventHandler::SaveData).
    static void Save();
};

}  // namespace ws
