#pragma once
// A voice is one clip playing: where it is in the clip and how loud, high and wide it plays.
// MixVoices is the heart of the sound thread: it adds every playing voice into a stereo float
// buffer, resampling for pitch, and never allocates.
#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace ws {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 3.0f;

// What the game controls on a voice, re-sent whenever it changes.
struct VoiceParams {
    AudioClipPtr clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // 0.1..3: playback rate, so 2 plays an octave up in half the time
    float pan = 0;     // -1 hard left .. 1 hard right
    bool mute = false;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
};

enum class VoiceState : uint8_t { Free, Playing, Paused, Finished };

struct Voice {
    VoiceParams params;
    VoiceState state = VoiceState::Free;
    uint32_t generation = 0;            // bumped on reuse, so a stale handle can't touch a newer sound
    double position = 0;                // in clip frames
    float gainLeft = 0, gainRight = 0;  // as applied; eased toward the target to avoid clicks
    bool fresh = true;                  // starts at its target gain, no fade in
};

// Per-channel gains of a voice before easing, with the mixer's group gains applied.
void VoiceTargetGains(const VoiceParams& p, const AudioMixer& mixer, float& left, float& right);

// Adds `frames` stereo frames of every playing voice into `out` (interleaved L, R) at
// `outputRate`. Voices that reach the end of a one-shot clip become Finished.
void MixVoices(std::span<Voice> voices, const AudioMixer& mixer, int outputRate, float* out, int frames);

}  // namespace ws
