/*
 * Builds sounds as float buffers. The generators return a new buffer; filters, envelopes and gains
 * rewrite the one they are given; mixing adds one buffer into another and may lengthen it. Lengths
 * arrive in seconds and become sample counts through Frames. Phase, filter memory and random state
 * are locals, so nothing carries over from one call to the next. The loop helpers work on a
 * finished buffer, joining its end to its start, and ToClip turns the result into a clip.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace ws::Synth {

namespace {

// xorshift32: tiny, fast and the same on every platform (std's distributions are not).
struct Random {
    // Must not be zero: the shifts and xors would then yield zero for ever, so the constructor
    // swaps in another value.
    uint32_t state;
    explicit Random(uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {
        if (state == 0) state = 0x6D2B79F5u;
    }
    // Uniform in [-1, 1).
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The top 24 bits fit a float exactly; a state of 0x80000000 gives 8388608 / 8388608 - 1 =
        // 0.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

float Oscillator(Wave wave, double phase) {  // phase in cycles, 0..1
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(phase * 2.0 * kPi));
        case Wave::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle:
            // Starts at -1, crosses 0 at a quarter cycle and peaks at 1 halfway, where the two
            // lines meet.
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0;
}

// The share of the gap to the input that a filter closes per sample. Clamping the cutoff keeps it
// between 0 and 1; 1000 Hz at 44100 gives about 0.13.
float OnePoleCoefficient(float hz) {
    hz = std::clamp(hz, 1.0f, kRate * 0.49f);
    return 1.0f - std::exp(-2.0f * kPi * hz / kRate);
}

}  // namespace

// A negative length becomes 0, so the casts to size_t can't wrap to a huge size.
int Frames(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * kRate)));
}

Samples Silence(float seconds) {
    return Samples(static_cast<size_t>(Frames(seconds)), 0.0f);
}

Samples Sweep(Wave wave, float startHz, float endHz, float seconds, float amplitude) {
    Samples s(static_cast<size_t>(Frames(seconds)));
    const double n = static_cast<double>(s.size());
    // At least 1 Hz, so the ratio hi / lo stays positive and finite.
    const double lo = std::max(1.0f, startHz), hi = std::max(1.0f, endHz);
    // A steady tone (most notes) has no slide to follow: pow(1, t) is exactly 1, so skipping it
    // gives the same samples in far less time.
    const bool steady = lo == hi;
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = amplitude * Oscillator(wave, phase);
        double hz = steady ? lo : lo * std::pow(hi / lo, static_cast<double>(i) / n);
        // Summing the phase step by step keeps the wave continuous while the pitch moves; dropping
        // whole cycles keeps it in the range Oscillator expects.
        phase += hz / kRate;
        phase -= std::floor(phase);
    }
    return s;
}

Samples WhiteNoise(float seconds, uint32_t seed, float amplitude) {
    Samples s(static_cast<size_t>(Frames(seconds)));
    Random random(seed);
    for (float& v : s) v = amplitude * random.Next();
    return s;
}

Samples PinkNoise(float seconds, uint32_t seed, float amplitude) {
    Samples s(static_cast<size_t>(Frames(seconds)));
    Random random(seed);
    // Paul Kellet's economy filter: three poles spread over the band approximate -3 dB per octave.
    float b0 = 0, b1 = 0, b2 = 0;
    for (float& v : s) {
        float white = random.Next();
        b0 = 0.99765f * b0 + white * 0.0990460f;
        b1 = 0.96300f * b1 + white * 0.2965164f;
        b2 = 0.57000f * b2 + white * 1.0526913f;
        v = (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
    }
    Normalize(s, amplitude);
    return s;
}

Samples FilteredNoise(float seconds, uint32_t seed, float lowHz, float highHz, float amplitude) {
    Samples s = WhiteNoise(seconds, seed);
    BandPass(s, lowHz, highHz);
    // How much level the filters take away depends on the band, so the peak is set after them.
    Normalize(s, amplitude);
    return s;
}

void LowPass(Samples& s, float startHz, float endHz) {
    float y = 0;
    const float n = static_cast<float>(std::max<size_t>(1, s.size()));
    const float a0 = OnePoleCoefficient(startHz), a1 = OnePoleCoefficient(endHz);
    for (size_t i = 0; i < s.size(); ++i) {
        // The slide is linear in the coefficient, not in hertz: halfway through, `a` is the mean
        // of a0 and a1.
        float a = a0 + (a1 - a0) * (static_cast<float>(i) / n);
        y += a * (s[i] - y);
        s[i] = y;
    }
}

void HighPass(Samples& s, float hz) {
    float low = 0;
    const float a = OnePoleCoefficient(hz);
    for (float& v : s) {
        low += a * (v - low);
        // What the running low-pass has followed is taken away, leaving the fast changes.
        v -= low;
    }
}

void BandPass(Samples& s, float lowHz, float highHz) {
    HighPass(s, lowHz);
    LowPass(s, highHz);
}

void ApplyEnvelope(Samples& s, const Envelope& e) {
    const float n = static_cast<float>(s.size());
    const float attack = static_cast<float>(Frames(e.attack));
    const float decay = static_cast<float>(Frames(e.decay));
    // Capped at the sound's length, so a sound shorter than its release still starts the fade from
    // full scale.
    const float release = std::min(n, static_cast<float>(Frames(e.release)));
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i);
        float level;
        // A zero attack or decay skips its branch, so neither division can be by zero.
        if (t < attack)
            level = t / attack;
        else if (t < attack + decay)
            level = 1.0f - (1.0f - e.sustain) * (t - attack) / decay;
        else
            level = e.sustain;
        float fromEnd = n - t;
        // Multiplies whatever level the earlier stages gave, so a release that overlaps the attack
        // or decay makes no jump.
        if (fromEnd < release) level *= fromEnd / release;
        s[i] *= level;
    }
}

void ApplyStrike(Samples& s, float attack, float halfLife) {
    const float attackFrames = std::max(1.0f, static_cast<float>(Frames(attack)));
    // The gain per frame that multiplies up to one half over `halfLife`: 0.003 s is 132.3 frames,
    // giving about 0.9948.
    const float perFrame = std::pow(0.5f, 1.0f / std::max(1.0f, halfLife * kRate));
    float fall = 1;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = static_cast<float>(i);
        if (t < attackFrames)
            s[i] *= t / attackFrames;
        else
            s[i] *= (fall *= perFrame);
    }
}

void Scale(Samples& s, float gain) {
    for (float& v : s) v *= gain;
}

void Normalize(Samples& s, float peak) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    if (most > 0) Scale(s, peak / most);
}

void MixInto(Samples& a, const Samples& b, float offsetSeconds, float gain) {
    size_t offset = static_cast<size_t>(Frames(offsetSeconds));
    if (a.size() < offset + b.size()) a.resize(offset + b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i) a[offset + i] += gain * b[i];
}

Samples Concat(const std::vector<Samples>& parts) {
    Samples out;
    for (const Samples& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

void FoldToLoop(Samples& s, float seconds) {
    size_t n = static_cast<size_t>(Frames(seconds));
    if (n == 0) return;
    if (s.size() < n) s.resize(n, 0.0f);
    // The modulo wraps a tail longer than the loop more than once: with n = 100, sample 250 lands
    // on 50.
    for (size_t i = n; i < s.size(); ++i) s[i % n] += s[i];
    s.resize(n);
}

void MakeSeamless(Samples& s, float fadeSeconds) {
    // Half the sound at most, so the head and the tail can't overlap.
    size_t fade = std::min(static_cast<size_t>(Frames(fadeSeconds)), s.size() / 2);
    if (fade == 0) return;
    size_t tail = s.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
        // Equal-power, since the two ends of a noise are unrelated.
        s[i] = s[i] * std::sin(t * kPi * 0.5f) + s[tail + i] * std::cos(t * kPi * 0.5f);
    }
    // The start now opens with what used to follow the new last sample, so the loop runs on across
    // the seam. A 1.25 s buffer with a 0.05 s fade ends up 1.2 s long.
    s.resize(tail);
}

float KeyToHz(int key) {
    // Twelve keys double the frequency: 81 gives 880 Hz, 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(key - 69) / 12.0f);
}

float SequenceSeconds(const std::vector<Note>& notes, float bpm) {
    float beats = 0;
    for (const Note& n : notes) beats += std::max(0.0f, n.beats);
    return beats * 60.0f / std::max(1.0f, bpm);
}

Samples Sequence(const std::vector<Note>& notes, float bpm, Wave wave, const Envelope& envelope) {
    const float beat = 60.0f / std::max(1.0f, bpm);
    Samples out = Silence(SequenceSeconds(notes, bpm));
    float at = 0;
    for (const Note& n : notes) {
        float length = std::max(0.0f, n.beats) * beat;
        if (n.key >= 0 && length > 0) {
            // The added release puts the fade after the note's own beats, so it begins as the next
            // note starts and the two overlap in the mix.
            Samples tone = Tone(wave, KeyToHz(n.key), length + envelope.release, n.velocity);
            ApplyEnvelope(tone, envelope);
            MixInto(out, tone, at);
        }
        // Rests move the time on too; one at the very end still counts because `out` starts at the
        // full length.
        at += length;
    }
    return out;
}

AudioClipPtr ToClip(std::string name, Samples s) {
    return AudioClip::FromFloat(std::move(name), std::move(s));
}

}  // namespace ws::Synth
