/*
 * Tests sound synthesis by measuring the samples: zero crossings stand in for frequency,
 * differences between neighbours for brightness, and single samples for levels. Generators return
 * plain sample buffers, which the envelope, mixing and loop-folding steps change in place. Noise
 * is built from a seed, so equal seeds must give equal samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"

namespace ws {
namespace {

using namespace Synth;

// Counts sign changes between neighbours within [from, to). Zero counts as positive, so silence
// has no crossings. A steady tone crosses twice per cycle: one second at 440 Hz gives about 880.
int ZeroCrossings(const Samples& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

// A ready-made sound and the range, in seconds, that its length must fall in.
struct Generator {
    const char* name;
    std::function<AudioClipPtr()> make;
    float minSeconds, maxSeconds;
};

std::vector<Generator> Generators() {
    return {
        {"click", [] { return Sounds::Click(); }, 0.01f, 0.1f},
        {"whoosh", [] { return Sounds::Whoosh(); }, 0.2f, 1.0f},
        {"coin_chime", [] { return Sounds::CoinChime(); }, 0.3f, 1.5f},
        {"wood_cut_loop", [] { return Sounds::WoodCutLoop(); }, 0.5f, 3.0f},
        {"workshop_tune", [] { return Sounds::WorkshopTune(); }, 4.0f, 20.0f},
    };
}

TEST(SynthTest, ReadyMadeSoundsSoundAreDeterministicAndDistinct) {
    std::vector<AudioClipPtr> made;
    for (const Generator& g : Generators()) {
        AudioClipPtr clip = g.make();
        ASSERT_TRUE(clip) << g.name;
        // The lower limit rules out a silent or nearly silent result.
        EXPECT_GT(clip->Peak(), 0.3f) << g.name;
        EXPECT_LE(clip->Peak(), 1.0f) << g.name << " would clip";
        EXPECT_GE(clip->length(), g.minSeconds) << g.name;
        EXPECT_LE(clip->length(), g.maxSeconds) << g.name;
        EXPECT_EQ(clip->data(), g.make()->data()) << g.name << " differs between two builds";
        // Comparing with the clips made so far covers each pair once.
        for (const AudioClipPtr& other : made) EXPECT_NE(clip->data(), other->data()) << g.name;
        made.push_back(clip);
    }
}

TEST(SynthTest, SeedsChangeTheNoiseButNotItsShape) {
    // The second argument is the seed; the length must not depend on it.
    AudioClipPtr a = Sounds::WoodCutLoop(1.0f, 1), b = Sounds::WoodCutLoop(1.0f, 2);
    EXPECT_EQ(a->frames(), b->frames());
    EXPECT_NE(a->data(), b->data());
    EXPECT_NE(WhiteNoise(0.1f, 1), WhiteNoise(0.1f, 2));
    EXPECT_EQ(PinkNoise(0.1f, 5), PinkNoise(0.1f, 5));
}

TEST(SynthTest, TonesHaveTheirFrequency) {
    for (Wave w : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        Samples s = Tone(w, 440, 1.0f);
        EXPECT_EQ(s.size(), 44100u);
        EXPECT_NEAR(ZeroCrossings(s), 880, 4) << static_cast<int>(w);
    }
    // A sweep starts low and ends high.
    Samples sweep = Sweep(Wave::Sine, 200, 800, 1.0f);
    // The pitch rises by equal ratios, not equal steps: the first tenth holds 200 * (4^0.1 - 1) /
    // ln 4 = 21.4 cycles, with two crossings in each.
    EXPECT_NEAR(ZeroCrossings(sweep, 0, 4410), 43, 3);  // 21.4 cycles: 200 Hz rising
    EXPECT_NEAR(ZeroCrossings(sweep, 39690), 149, 3);   // 74.7 cycles: near 800 Hz
}

TEST(SynthTest, WhiteNoiseIsBrighterThanPinkAndFilteredNoiseStaysInItsBand) {
    // The mean square of the sample-to-sample difference over the mean square of the signal rises
    // with how much of the energy sits high up.
    auto brightness = [](const Samples& s) {
        double diff = 0, level = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            diff += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
            level += s[i] * s[i];
        }
        // Dividing by the level cancels out loudness, so noises of different volume can be
        // compared.
        return diff / level;
    };
    double white = brightness(WhiteNoise(0.5f, 3)), pink = brightness(PinkNoise(0.5f, 3));
    double low = brightness(FilteredNoise(0.5f, 3, 100, 400)),
           high = brightness(FilteredNoise(0.5f, 3, 4000, 12000));
    EXPECT_GT(white, 3 * pink);
    EXPECT_GT(high, 10 * low);
}

TEST(SynthTest, EnvelopeShapesTheLevel) {
    // A buffer of ones turns into the envelope itself, so samples can be read as levels.
    Samples s(static_cast<size_t>(Frames(1.0f)), 1.0f);
    // The level rises to 1 in 0.1 s, falls to 0.5 over the next 0.1 s, holds, and fades out over
    // the buffer's last 0.2 s. At 0.15 s it is halfway from 1 to 0.5, so 0.75; at 0.9 s half the
    // fade is left, so 0.25.
    ApplyEnvelope(s, {0.1f, 0.1f, 0.5f, 0.2f});
    struct Case {
        float at, level;
    };
    for (Case c : {Case{0, 0}, Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.15f, 0.75f}, Case{0.5f, 0.5f},
                   Case{0.9f, 0.25f}, Case{0.9999f, 0}}) {
        EXPECT_NEAR(s[static_cast<size_t>(Frames(c.at))], c.level, 0.01f) << c.at << " s";
    }
    Samples strike(static_cast<size_t>(Frames(0.5f)), 1.0f);
    // The last argument acts as a half-life: 0.5 after 0.1 s, and 0.5^3 = 0.125 after 0.3 s.
    ApplyStrike(strike, 0.0f, 0.1f);
    EXPECT_NEAR(strike[static_cast<size_t>(Frames(0.1f))], 0.5f, 0.01f);
    EXPECT_NEAR(strike[static_cast<size_t>(Frames(0.3f))], 0.125f, 0.01f);
}

TEST(SynthTest, MixConcatAndLoopFolding) {
    Samples a(10, 1.0f), b(10, 2.0f);
    // The offset is in seconds, so 5 / kRate means sample 5. The target grows to 15 samples to
    // hold the tail: sample 5 is 1 + 2 * 0.5 = 2, and sample 14 is the scaled b alone.
    MixInto(a, b, 5.0f / kRate, 0.5f);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_EQ(a[4], 1.0f);
    EXPECT_EQ(a[5], 2.0f);
    EXPECT_EQ(a[14], 1.0f);
    EXPECT_EQ(Concat({Samples(3, 1.0f), Samples(2, 2.0f)}), (Samples{1, 1, 1, 2, 2}));
    // A note ringing past the loop's end carries over onto its start.
    Samples ring = {1, 1, 1, 1, 1, 1};
    // Samples 4 and 5 are added onto 0 and 1, and the buffer is cut to four.
    FoldToLoop(ring, 4.0f / kRate);
    EXPECT_EQ(ring, (Samples{2, 2, 1, 1}));
}

TEST(SynthTest, SequencePlacesNotesOnTheBeat) {
    // 120 bpm: a beat is half a second. A rest, then an A4.
    Samples s = Sequence({{-1, 1}, {69, 1}}, 120, Wave::Sine, {0.001f, 0, 1, 0.01f});
    // Key -1 is a rest that takes up its beat like a note.
    EXPECT_NEAR(SequenceSeconds({{-1, 1}, {69, 1}}, 120), 1.0f, 1e-6f);
    EXPECT_EQ(ZeroCrossings(s, 0, 22000), 0) << "the rest is silent";
    // The note fills the second half second: 220 cycles, so 440 crossings.
    EXPECT_NEAR(ZeroCrossings(s, 22050, 44100), 440, 4);
    // Twelve keys above 69, which is 440 Hz, doubles the frequency.
    EXPECT_NEAR(KeyToHz(81), 880.0f, 1e-3f);
}

TEST(SynthTest, ClipsFromBadInputAreRefused) {
    // Three samples don't divide into two channels, nor one sample into three.
    EXPECT_FALSE(AudioClip::FromFloat("x", {0, 0, 0}, 2));
    EXPECT_FALSE(AudioClip::FromFloat("x", {0}, 3));
    EXPECT_FALSE(AudioClip::FromFloat("x", {0}, 1, 0));
    AudioClipPtr c = AudioClip::FromInt16("pcm", {0, 16384, -32768, 32767}, 2);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->frames(), 2);
    // Values are divided by 32768, so 16384 becomes 0.5 and -32768 exactly -1. Sample takes the
    // frame, then the channel.
    EXPECT_FLOAT_EQ(c->Sample(0, 1), 0.5f);
    EXPECT_FLOAT_EQ(c->Sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(c->length(), 2.0f / 44100.0f);
    // NaN becomes silence instead of spreading through whatever it is mixed with.
    AudioClipPtr nan = AudioClip::FromFloat("nan", {NAN, 0.5f});
    EXPECT_EQ(nan->Sample(0, 0), 0.0f);
}

}  // namespace
}  // namespace ws
