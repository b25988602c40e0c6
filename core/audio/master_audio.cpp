/*
 * Converts the game's linear volumes to decibels and writes them to the mixer's two exposed
 * values.
 */
#include "core/audio/master_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace ws {

float MasterAudio::VolumeToDecibels(float volume) {
    // NaN fails every comparison, so it would slip past the checks below and reach the mixer.
    if (std::isnan(volume)) {
        Log::Warning("A volume that is not a number counts as silent");
        return kSilentDecibels;
    }
    if (volume < 0) return kSilentDecibels;
    // For example, 0.5 gives -40 dB and 2 is capped to 0 dB.
    return std::min(volume, 1.0f) * 80.0f - 80.0f;
}

void MasterAudio::SetMusicVolume(float volume) {
    audioMixer->SetFloat(kMusicVolume, VolumeToDecibels(volume));
}

void MasterAudio::SetEffectVolume(float volume) {
    audioMixer->SetFloat(kEffectVolume, VolumeToDecibels(volume));
}

}  // namespace ws
