/*
 * Stores one decibel level per group and turns it into the linear gain that voices are scaled by.
 * Named access resolves the string to a group and then shares SetVolume and Volume with direct
 * callers, so clamping happens in one place.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace ws {

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN counts as silent too
    // For example, -20 dB gives 0.1 and 20 dB gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
    if (!(gain > 0.0f)) return kSilentDecibels;
    // The floor keeps tiny gains in range: 0.00001 would be -100 dB and comes back as -80.
    return std::max(kSilentDecibels, 20.0f * std::log10(gain));
}

namespace {

// Leaves group unset when it returns false, so callers must test the result before using it.
bool ParameterGroup(std::string_view name, AudioGroup& group) {
    if (name == "MasterVolume")
        group = AudioGroup::Master;
    else if (name == "MusicVolume")
        group = AudioGroup::Music;
    else if (name == "EffectVolume")
        group = AudioGroup::Effects;
    else
        return false;
    return true;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    AudioGroup group;
    if (!ParameterGroup(name, group)) {
        Log::Warning("Audio mixer has no parameter '" + std::string(name) + "'");
        return false;
    }
    SetVolume(group, decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    AudioGroup group;
    if (!ParameterGroup(name, group)) return false;
    decibels = Volume(group);
    return true;
}

void AudioMixer::SetVolume(AudioGroup group, float decibels) {
    // std::clamp would let NaN through, since its comparisons with NaN are false.
    if (std::isnan(decibels)) decibels = kSilentDecibels;
    decibels_[static_cast<size_t>(group)].store(std::clamp(decibels, kSilentDecibels, kMaxDecibels));
}

float AudioMixer::Volume(AudioGroup group) const {
    return decibels_[static_cast<size_t>(group)].load();
}

float AudioMixer::EffectiveGain(AudioGroup group) const {
    float gain = DecibelsToGain(Volume(group));
    // Master is skipped for itself, or its gain would be squared. Music at -20 dB under Master at
    // -20 dB gives 0.1 * 0.1 = 0.01.
    if (group != AudioGroup::Master) gain *= DecibelsToGain(Volume(AudioGroup::Master));
    return gain;
}

bool AudioMixer::FindGroup(std::string_view name, AudioGroup& group) {
    if (name == "Master")
        group = AudioGroup::Master;
    else if (name == "Music")
        group = AudioGroup::Music;
    else if (name == "Effects")
        group = AudioGroup::Effects;
    else
        return false;
    return true;
}

}  // namespace ws
