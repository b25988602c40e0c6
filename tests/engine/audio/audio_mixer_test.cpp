/*
 * Checks the mixer's arithmetic at its edges: decibels to linear gain and back, then volume
 * parameters that are set by name, clamped, and multiplied down from the master group. A value
 * goes in by parameter name and comes out either as stored decibels or as a group's effective
 * gain.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"

namespace ws {
namespace {

TEST(AudioMixerTest, DecibelsToGain) {
    struct Case {
        float decibels, gain;
    };
    // Gain is 10^(dB/20), so -20 gives 0.1. The curve is cut off at -80: -79.9 still gives about
    // 0.0001, but -80 and below give zero.
    for (Case c : {Case{0, 1.0f}, Case{-6, 0.50119f}, Case{-20, 0.1f}, Case{6, 1.99526f},
                   Case{-79.9f, 1.0116e-4f}, Case{-80, 0.0f}, Case{-120, 0.0f}}) {
        EXPECT_NEAR(DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels << " dB";
    }
    EXPECT_EQ(GainToDecibels(0), kSilentDecibels);
    EXPECT_NEAR(GainToDecibels(0.5f), -6.0206f, 1e-3f);
}

TEST(AudioMixerTest, ParametersByNameAndGroupHierarchy) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -6));
    EXPECT_TRUE(mixer.SetFloat("MasterVolume", -20));
    EXPECT_TRUE(mixer.SetFloat("EffectVolume", -200));
    float db = 0;
    ASSERT_TRUE(mixer.GetFloat("EffectVolume", db));
    EXPECT_EQ(db, -80.0f) << "clamped to silence";
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, -6.0f);
    // Children are scaled by Master; Master by nothing.
    EXPECT_NEAR(mixer.EffectiveGain(AudioGroup::Music), 0.50119f * 0.1f, 1e-5f);
    EXPECT_NEAR(mixer.EffectiveGain(AudioGroup::Master), 0.1f, 1e-6f);
    EXPECT_EQ(mixer.EffectiveGain(AudioGroup::Effects), 0.0f);

    // A marker value: a failed GetFloat must leave its output argument alone.
    db = 123;
    EXPECT_FALSE(mixer.SetFloat("Volume", 0));
    EXPECT_FALSE(mixer.GetFloat("Volume", db));
    EXPECT_EQ(db, 123.0f);
    AudioGroup group;
    ASSERT_TRUE(AudioMixer::FindGroup("Effects", group));
    EXPECT_EQ(group, AudioGroup::Effects);
    EXPECT_FALSE(AudioMixer::FindGroup("Sfx", group));
}

}  // namespace
}  // namespace ws
