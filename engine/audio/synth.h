#pragma once
// A small synthesiser for the game's sounds: we ship no recordings, so every click, chime and rasp
// is built here from tones, noise, filters and envelopes. Everything works on mono float buffers
// at 44.1 kHz and is deterministic: the same calls with the same seed give the same samples.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ws::Synth {

constexpr int kRate = AudioClip::kDefaultFrequency;

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

int Frames(float seconds);
Samples Silence(float seconds);

// A tone whose pitch slides from `startHz` to `endHz` evenly in musical terms (exponentially).
Samples Sweep(Wave wave, float startHz, float endHz, float seconds, float amplitude = 1);
inline Samples Tone(Wave wave, float hz, float seconds, float amplitude = 1) {
    return Sweep(wave, hz, hz, seconds, amplitude);
}
Samples WhiteNoise(float seconds, uint32_t seed, float amplitude = 1);
// Noise falling 3 dB per octave: softer and airier than white, like wind or sanding.
Samples PinkNoise(float seconds, uint32_t seed, float amplitude = 1);
// White noise kept between two frequencies.
Samples FilteredNoise(float seconds, uint32_t seed, float lowHz, float highHz, float amplitude = 1);

// Gentle one-pole filters (6 dB per octave); the low-pass cutoff may slide over the sound.
void LowPass(Samples& s, float startHz, float endHz);
inline void LowPass(Samples& s, float hz) {
    LowPass(s, hz, hz);
}
void HighPass(Samples& s, float hz);
void BandPass(Samples& s, float lowHz, float highHz);

struct Envelope {
    float attack = 0.01f;  // seconds from silence to full
    float decay = 0.1f;    // seconds from full down to the sustain level
    float sustain = 0.7f;  // level held until the release
    float release = 0.1f;  // seconds at the very end fading to silence
};
void ApplyEnvelope(Samples& s, const Envelope& e);
// A struck sound: a short rise, then halving every `halfLife` seconds (chimes, clicks, knocks).
void ApplyStrike(Samples& s, float attack, float halfLife);

void Scale(Samples& s, float gain);
// Scales so the loudest sample is `peak`; silence stays silent.
void Normalize(Samples& s, float peak = 0.9f);
// Adds `b` into `a` from `offsetSeconds` on, growing `a` to fit.
void MixInto(Samples& a, const Samples& b, float offsetSeconds = 0, float gain = 1);
Samples Concat(const std::vector<Samples>& parts);
// For a loop of `seconds`: whatever rings past the end is folded onto the start, so notes that
// outlast the bar carry over the seam instead of being cut.
void FoldToLoop(Samples& s, float seconds);
// For a loop of texture (noise, rasp): the last `fadeSeconds` are cross-faded into the start so
// the seam doesn't click; the sound gets that much shorter.
void MakeSeamless(Samples& s, float fadeSeconds);

// A note of a tune: a MIDI key (69 = A4 at 440 Hz; negative is a rest) lasting `beats`.
struct Note {
    int key = -1;
    float beats = 1;
    float velocity = 1;
};
float KeyToHz(int key);
// The notes one after another at `bpm`, each shaped by `envelope`; the release of each note rings
// on past its length, so the result is a little longer than the notes' sum.
Samples Sequence(const std::vector<Note>& notes, float bpm, Wave wave, const Envelope& envelope);
float SequenceSeconds(const std::vector<Note>& notes, float bpm);

AudioClipPtr ToClip(std::string name, Samples s);

}  // namespace ws::Synth
