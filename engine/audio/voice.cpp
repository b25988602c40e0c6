#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

namespace ws {

namespace {

// A full swing from silence to unity takes this many frames (about 1.5 ms): quick enough that a
// chisel's sound tracks its speed, slow enough that a sudden change doesn't click.
constexpr float kGainStepPerFrame = 1.0f / 64.0f;

float EaseToward(float current, float target) {
    return current + std::clamp(target - current, -kGainStepPerFrame, kGainStepPerFrame);
}

void MixOne(Voice& v, const AudioMixer& mixer, int outputRate, float* out, int frames) {
    const AudioClip& clip = *v.params.clip;
    const int n = clip.frames();
    if (n == 0) {
        v.state = VoiceState::Finished;
        return;
    }
    float targetLeft, targetRight;
    VoiceTargetGains(v.params, mixer, targetLeft, targetRight);
    if (v.fresh) {
        v.gainLeft = targetLeft;
        v.gainRight = targetRight;
        v.fresh = false;
    }
    const double step =
        static_cast<double>(std::clamp(v.params.pitch, kMinPitch, kMaxPitch)) * clip.frequency() / outputRate;
    const bool stereo = clip.channels() == 2;
    const float* data = clip.data().data();
    const bool loop = v.params.loop;
    double pos = v.position;
    for (int i = 0; i < frames; ++i) {
        int i0 = static_cast<int>(pos);
        int i1 = i0 + 1;
        if (i1 >= n) i1 = loop ? 0 : n - 1;
        float t = static_cast<float>(pos - i0);
        float left, right;
        if (stereo) {
            left = data[2 * i0] + (data[2 * i1] - data[2 * i0]) * t;
            right = data[2 * i0 + 1] + (data[2 * i1 + 1] - data[2 * i0 + 1]) * t;
        } else {
            left = right = data[i0] + (data[i1] - data[i0]) * t;
        }
        v.gainLeft = EaseToward(v.gainLeft, targetLeft);
        v.gainRight = EaseToward(v.gainRight, targetRight);
        out[2 * i] += left * v.gainLeft;
        out[2 * i + 1] += right * v.gainRight;
        pos += step;
        if (pos >= n) {
            if (!loop) {
                v.state = VoiceState::Finished;
                break;
            }
            pos = std::fmod(pos, static_cast<double>(n));
        }
    }
    v.position = pos;
}

}  // namespace

void VoiceTargetGains(const VoiceParams& p, const AudioMixer& mixer, float& left, float& right) {
    float gain = p.mute ? 0.0f : std::clamp(p.volume, 0.0f, 1.0f) * mixer.EffectiveGain(p.group);
    float pan = std::clamp(p.pan, -1.0f, 1.0f);
    // A balance law: the centre keeps both sides at full level, panning only turns the far side down.
    left = gain * std::min(1.0f, 1.0f - pan);
    right = gain * std::min(1.0f, 1.0f + pan);
}

void MixVoices(std::span<Voice> voices, const AudioMixer& mixer, int outputRate, float* out, int frames) {
    for (Voice& v : voices)
        if (v.state == VoiceState::Playing && v.params.clip) MixOne(v, mixer, outputRate, out, frames);
}

}  // namespace ws
