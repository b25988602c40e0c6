#pragma once
// The game's front to the mixer: music and effects each have a volume from 0 (silent) to 1 (full),
// which lands on the mixer's "MusicVolume" and "EffectVolume" in decibels. The settings switches
// only ever use the two ends.
#include "engine/audio/audio_mixer.h"

namespace ws {

class MasterAudio {
public:
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kEffectVolume = "EffectVolume";

    explicit MasterAudio(AudioMixer& mixer) : audioMixer(&mixer) {}

    AudioMixer* audioMixer;

    // 0..1 maps linearly to -80..0 dB; above 1 is full, below 0 (or not a number) silent.
    static float VolumeToDecibels(float volume);

    void SetMusicVolume(float volume);
    void SetEffectVolume(float volume);
    // The settings switches: full or silent.
    void SetMusicEnabled(bool on) { SetMusicVolume(on ? 1.0f : 0.0f); }
    void SetSoundEnabled(bool on) { SetEffectVolume(on ? 1.0f : 0.0f); }
};

}  // namespace ws
