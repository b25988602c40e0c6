#include "engine/audio/sounds.h"

#include <algorithm>
#include <cmath>

namespace ws::Sounds {

using namespace Synth;

AudioClipPtr Click(uint32_t seed) {
    Samples tick = FilteredNoise(0.03f, seed, 2500, 9000);
    ApplyStrike(tick, 0.0005f, 0.003f);
    Samples body = Sweep(Wave::Sine, 1900, 1400, 0.03f, 0.6f);
    ApplyStrike(body, 0.0005f, 0.005f);
    MixInto(tick, body);
    Normalize(tick, 0.8f);
    return ToClip("click", std::move(tick));
}

AudioClipPtr Whoosh(float seconds, uint32_t seed) {
    seconds = std::max(0.05f, seconds);
    Samples air = PinkNoise(seconds, seed);
    LowPass(air, 300, 3500);
    HighPass(air, 150);
    Envelope swell{seconds * 0.45f, 0, 1, seconds * 0.55f};
    ApplyEnvelope(air, swell);
    Normalize(air, 0.7f);
    return ToClip("whoosh", std::move(air));
}

namespace {

// A bell-like note: a sine with a few quieter overtones, struck and left to ring.
Samples Bell(float hz, float seconds, float halfLife) {
    Samples s = Tone(Wave::Sine, hz, seconds);
    MixInto(s, Tone(Wave::Sine, hz * 2.0f, seconds), 0, 0.35f);
    MixInto(s, Tone(Wave::Sine, hz * 3.01f, seconds), 0, 0.12f);
    ApplyStrike(s, 0.002f, halfLife);
    return s;
}

}  // namespace

AudioClipPtr CoinChime() {
    Samples chime = Bell(KeyToHz(83), 0.12f, 0.04f);         // B5
    MixInto(chime, Bell(KeyToHz(88), 0.55f, 0.12f), 0.07f);  // E6
    Normalize(chime, 0.8f);
    return ToClip("coin_chime", std::move(chime));
}

AudioClipPtr WoodCutLoop(float seconds, uint32_t seed) {
    const float fade = 0.05f;
    const float total = std::max(0.2f, seconds) + fade;
    // The rasp: bright noise gated by a train of tiny grains of random spacing and strength, as the
    // blade catches one fibre after another.
    Samples rasp = FilteredNoise(total, seed, 700, 5000);
    Samples grains = WhiteNoise(total, seed + 101);  // a source of random numbers for the train
    Samples gate(rasp.size(), 0.0f);
    size_t at = 0, pick = 0;
    while (at < gate.size()) {
        auto random01 = [&] { return 0.5f + 0.5f * grains[pick++ % grains.size()]; };
        size_t length = static_cast<size_t>(Frames(0.006f + 0.008f * random01()));
        float strength = 0.35f + 0.65f * random01();
        for (size_t i = 0; i < length && at + i < gate.size(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(length);
            gate[at + i] = strength * (t < 0.15f ? t / 0.15f : (1.0f - t) / 0.85f);
        }
        at += length;
    }
    for (size_t i = 0; i < rasp.size(); ++i) rasp[i] *= 0.25f + 0.75f * gate[i];
    // The body: the wood's low resonance under the blade.
    MixInto(rasp, FilteredNoise(total, seed + 7, 90, 450), 0, 0.45f);
    MakeSeamless(rasp, fade);
    Normalize(rasp, 0.7f);
    return ToClip("wood_cut_loop", std::move(rasp));
}

AudioClipPtr SpongeScrubLoop(float seconds, uint32_t seed) {
    const float fade = 0.05f;
    const float total = std::max(0.25f, seconds) + fade;
    // The hiss: soft, higher than the blade's rasp, without its grains.
    Samples hiss = FilteredNoise(total, seed, 1200, 7000);
    // The strokes: a whole number of them over the loop, so the rhythm loops too.
    const int strokes = std::max(1, static_cast<int>(std::lround(seconds * 5)));
    const float stroke = std::max(0.25f, seconds) / static_cast<float>(strokes);
    for (size_t i = 0; i < hiss.size(); ++i) {
        const float phase = std::fmod(static_cast<float>(i) / static_cast<float>(Frames(stroke)), 1.0f);
        hiss[i] *= 0.35f + 0.65f * std::sin(3.14159265f * phase);
    }
    // The grain of the wood under the pad, quiet and low.
    MixInto(hiss, FilteredNoise(total, seed + 11, 250, 900), 0, 0.25f);
    MakeSeamless(hiss, fade);
    Normalize(hiss, 0.55f);
    return ToClip("sponge_scrub_loop", std::move(hiss));
}

AudioClipPtr MusicLoop(const std::vector<Note>& melody, const std::vector<Note>& bass, float bpm) {
    float seconds = std::max(SequenceSeconds(melody, bpm), SequenceSeconds(bass, bpm));
    Samples tune = Sequence(melody, bpm, Wave::Triangle, {0.01f, 0.12f, 0.55f, 0.18f});
    MixInto(tune, Sequence(bass, bpm, Wave::Sine, {0.02f, 0.2f, 0.7f, 0.25f}), 0, 0.8f);
    FoldToLoop(tune, seconds);
    Normalize(tune, 0.6f);
    return ToClip("music_loop", std::move(tune));
}

AudioClipPtr WorkshopTune() {
    // C major pentatonic over C, A minor, F and G: bright and unhurried.
    std::vector<Note> melody = {
        {72, 1}, {74, 0.5f}, {76, 0.5f}, {79, 1},    {76, 1},     // C
        {76, 1}, {74, 0.5f}, {72, 0.5f}, {69, 2},                 // Am
        {69, 1}, {72, 0.5f}, {74, 0.5f}, {76, 1},    {74, 1},     // F
        {74, 1}, {72, 0.5f}, {67, 0.5f}, {72, 1.5f}, {-1, 0.5f},  // G
    };
    std::vector<Note> bass = {
        {48, 2, 0.9f}, {55, 2, 0.7f}, {45, 2, 0.9f}, {52, 2, 0.7f},
        {41, 2, 0.9f}, {48, 2, 0.7f}, {43, 2, 0.9f}, {50, 2, 0.7f},
    };
    return MusicLoop(melody, bass, 104);
}

}  // namespace ws::Sounds
