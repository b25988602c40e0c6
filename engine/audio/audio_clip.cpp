/*
 * Builds immutable clips from float or 16-bit samples. Both factories end in FromFloat, which
 * rejects bad formats with a logged error and null, so code that holds a clip can divide by its
 * channel count and rate without checking them.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace ws {

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(data_.size() / static_cast<size_t>(channels))) {}

AudioClipPtr AudioClip::FromFloat(std::string name, std::vector<float> samples, int channels, int frequency) {
    // Checked first because the remainder below divides by the channel count.
    if (channels != 1 && channels != 2) {
        Log::Error("Audio clip '" + name + "' has " + std::to_string(channels) +
                   " channels; only 1 or 2 play");
        return nullptr;
    }
    if (frequency < 1000 || frequency > 192000) {
        Log::Error("Audio clip '" + name + "' has an unusable sample rate of " + std::to_string(frequency));
        return nullptr;
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("Audio clip '" + name + "' is stereo but has an odd number of samples");
        return nullptr;
    }
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0;  // one bad value must not poison the whole mix
    // The constructor is private, so std::make_shared can't reach it.
    return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

AudioClipPtr AudioClip::FromInt16(std::string name, const std::vector<int16_t>& samples, int channels,
                                  int frequency) {
    std::vector<float> f(samples.size());
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
    return FromFloat(std::move(name), std::move(f), channels, frequency);
}

// Gives 0 for an empty clip, and can exceed 1 because float samples are not clamped on the way in.
float AudioClip::Peak() const {
    float peak = 0;
    for (float s : data_) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace ws
