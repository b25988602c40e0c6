#pragma once
// The settings' music and sound switches, applied to the game's mixer (when it has one yet).
namespace ws {

struct SoundSwitches {
    static void SetMusicEnabled(bool on);
    static void SetSoundEnabled(bool on);
};

}  // namespace ws
