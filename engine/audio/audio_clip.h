#pragma once
// A sound held in memory as float PCM, interleaved when stereo. Clips are shared: a voice keeps
// its clip alive while it plays, so the game may drop its own reference at any time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ws {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kDefaultFrequency = 44100;

    // `samples` is interleaved for stereo. A bad channel count, rate or a ragged stereo buffer logs
    // an error naming the clip and gives null.
    static AudioClipPtr FromFloat(std::string name, std::vector<float> samples, int channels = 1,
                                  int frequency = kDefaultFrequency);
    static AudioClipPtr FromInt16(std::string name, const std::vector<int16_t>& samples, int channels = 1,
                                  int frequency = kDefaultFrequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Sample frames (one value per channel each).
    int frames() const { return frames_; }
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    const std::vector<float>& data() const { return data_; }
    float Sample(int frame, int channel) const {
        return data_[static_cast<size_t>(frame * channels_ + channel)];
    }

    // Largest absolute sample: the quickest way to tell a silent clip from a sounding one.
    float Peak() const;

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    int frames_;
};

}  // namespace ws
