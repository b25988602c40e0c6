#pragma once
// The game's mixer: a Master group with Music and Effects beneath it, each with a volume in
// decibels that the settings screen and the audio rules set by name. Volumes are atomics because
// the sound thread reads them while the game writes them.
#include <array>
#include <atomic>
#include <string_view>

namespace ws {

enum class AudioGroup { Master, Music, Effects };

constexpr float kSilentDecibels = -80.0f;
constexpr float kMaxDecibels = 20.0f;

// -80 dB and below is silence (gain 0); otherwise gain = 10^(dB/20), so 0 dB is unity.
float DecibelsToGain(float decibels);
// The inverse; a gain of 0 (or less) gives -80 dB.
float GainToDecibels(float gain);

class AudioMixer {
public:
    // Exposed names: "MasterVolume", "MusicVolume", "EffectVolume". Values are clamped to
    // [-80, 20] dB. An unknown name logs a warning and returns false.
    bool SetFloat(std::string_view name, float decibels);
    // False (and `decibels` untouched) for an unknown name.
    bool GetFloat(std::string_view name, float& decibels) const;

    void SetVolume(AudioGroup group, float decibels);
    float Volume(AudioGroup group) const;
    // The group's gain times its parents' gains: what a voice routed to it is scaled by.
    float EffectiveGain(AudioGroup group) const;

    // "Master", "Music" or "Effects".
    static bool FindGroup(std::string_view name, AudioGroup& group);

private:
    std::array<std::atomic<float>, 3> decibels_{0.0f, 0.0f, 0.0f};
};

}  // namespace ws
