/*
 * Plays sources through an audio system set offline, where a Render call advances the voices by
 * the frames asked for and returns the samples to be measured. Play hands a source's clip and
 * settings to a voice in the shared system, and Render mixes the voices into interleaved stereo. A
 * world tick then carries changed fields to the voices and frees those that have ended. Tests that
 * wait for a clip to run out therefore call Frame before they check playing state or voice counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/world.h"

namespace ws {
namespace {

// Every sample has the same value, so a rendered level shows directly what gain was applied.
// Samples are interleaved, hence frames times channels.
AudioClipPtr Constant(float value, int frames, int channels = 1) {
    return AudioClip::FromFloat("dc", std::vector<float>(static_cast<size_t>(frames * channels), value),
                                channels);
}

// The mean level of one channel (0 left, 1 right) over a stereo buffer's frames [from, to).
float Level(const std::vector<float>& stereo, int channel, int from = 0, int to = -1) {
    int frames = static_cast<int>(stereo.size() / 2);
    // A negative end means the whole buffer.
    if (to < 0) to = frames;
    double sum = 0;
    // Absolute values keep positive and negative samples from cancelling out.
    for (int i = from; i < to; ++i) sum += std::abs(stereo[static_cast<size_t>(2 * i + channel)]);
    // An empty range gives 0 instead of dividing by zero.
    return to > from ? static_cast<float>(sum / (to - from)) : 0.0f;
}

struct AudioSourceTest : ::testing::Test {
    // The order of these members matters: the world takes the clock's address and the audio system
    // comes out of the world, and members are built from top to bottom.
    ManualClock clock;
    World world{&clock};
    AudioSystem& audio = world.Get<AudioSystem>();

    // Without this, Render gives silence and the level checks would fail.
    AudioSourceTest() { audio.SetOffline(); }

    // Builds a source on a new active object, with playOnAwake off so that the explicit Play is
    // what starts it. Pass play = false to set pitch, pan, loop or output before the voice starts;
    // a field changed later reaches the voice through Frame.
    AudioSource& MakeSource(AudioClipPtr clip, bool play = true) {
        GameObject& go = world.CreateGameObject("speaker");
        auto& source = go.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.clip = std::move(clip);
        if (play) source.Play();
        return source;
    }
    // One frame: sources send their fields to their voices; ended voices are freed.
    void Frame() {
        clock.Advance(0.02);
        world.Tick();
    }
};

TEST_F(AudioSourceTest, GroupVolumesScaleTheSourcesRoutedToThem) {
    struct Case {
        const char* parameter;
        float decibels;
        AudioGroup output;
        float level;  // of a 0.5 constant
    };
    // The expected level is 0.5 times the gain: at -6 dB that is 0.5 * 0.50119 = 0.25059. The
    // master's -90 is clamped to silence.
    for (Case c : {Case{"EffectVolume", 0, AudioGroup::Effects, 0.5f},
                   Case{"EffectVolume", -6, AudioGroup::Effects, 0.25059f},
                   Case{"EffectVolume", -20, AudioGroup::Effects, 0.05f},
                   Case{"EffectVolume", -80, AudioGroup::Effects, 0.0f},
                   Case{"MusicVolume", -80, AudioGroup::Effects, 0.5f},  // another group is untouched
                   Case{"MusicVolume", -6, AudioGroup::Music, 0.25059f},
                   Case{"MasterVolume", -6, AudioGroup::Music, 0.25059f},
                   Case{"MasterVolume", -90, AudioGroup::Effects, 0.0f}}) {
        // The mixer outlives a row, so all three volumes go back to 0 dB before one is changed.
        for (const char* p : {"MasterVolume", "MusicVolume", "EffectVolume"}) audio.mixer().SetFloat(p, 0);
        audio.mixer().SetFloat(c.parameter, c.decibels);
        AudioSource& source = MakeSource(nullptr, false);
        source.clip = Constant(0.5f, 4000);
        source.output = c.output;
        source.Play();
        std::vector<float> out = audio.Render(1000);
        EXPECT_NEAR(Level(out, 0), c.level, 1e-4f) << c.parameter << " " << c.decibels;
        EXPECT_NEAR(Level(out, 1), c.level, 1e-4f) << c.parameter << " " << c.decibels;
        // The clip has 3000 of its 4000 frames left here. Destroying the source at once keeps it
        // from sounding in the next row's render.
        world.DestroyImmediate(source.gameObject());
    }
}

TEST_F(AudioSourceTest, PanTurnsTheFarSideDown) {
    struct Case {
        float pan, left, right;
    };
    // Pan lowers the opposite side and leaves the near side at full level: 0.5 gives left 1 - 0.5
    // = 0.5 and right 1. A pan of -3 acts as -1.
    for (Case c : {Case{-1, 1, 0}, Case{1, 0, 1}, Case{0, 1, 1}, Case{0.5f, 0.5f, 1}, Case{-3, 1, 0}}) {
        // Mono and stereo clips must give the same result.
        for (int channels : {1, 2}) {
            AudioSource& source = MakeSource(Constant(0.8f, 2000, channels), false);
            source.panStereo = c.pan;
            source.Play();
            std::vector<float> out = audio.Render(500);
            EXPECT_NEAR(Level(out, 0), 0.8f * c.left, 1e-5f) << "pan " << c.pan << ", channels " << channels;
            EXPECT_NEAR(Level(out, 1), 0.8f * c.right, 1e-5f) << "pan " << c.pan << ", channels " << channels;
            world.DestroyImmediate(source.gameObject());
        }
    }
}

TEST_F(AudioSourceTest, PitchChangesHowLongAClipPlays) {
    struct Case {
        float pitch;
        int frames;  // of a 4410-frame clip
    };
    // The length is 4410 / pitch, so 2 gives 2205 frames and 0.5 gives 8820. Pitch 10 lasts as
    // long as pitch 3, which shows the cap at 3.
    for (Case c : {Case{1, 4410}, Case{2, 2205}, Case{0.5f, 8820}, Case{3, 1470}, Case{10, 1470}}) {
        AudioSource& source = MakeSource(Constant(0.5f, 4410), false);
        source.pitch = c.pitch;
        source.Play();
        // Render frame by frame in one pass to find the first silent frame.
        std::vector<float> out = audio.Render(20000);
        // The clip holds no zeros, so the first zero on the left channel marks its end.
        int sounding = 0;
        while (sounding < 20000 && out[static_cast<size_t>(2 * sounding)] != 0.0f) ++sounding;
        EXPECT_NEAR(sounding, c.frames, 2) << "pitch " << c.pitch;
        // The tick frees the voice that ran out, so the playing state is read after it.
        Frame();
        EXPECT_FALSE(source.isPlaying());
        world.DestroyImmediate(source.gameObject());
    }
}

TEST_F(AudioSourceTest, PitchResamplesBetweenSamples) {
    // A ramp 0, 1, 2, ... played at half speed gives the midpoints in between.
    std::vector<float> ramp(100);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 100.0f;
    AudioSource& source = MakeSource(AudioClip::FromFloat("ramp", ramp), false);
    source.pitch = 0.5f;
    source.Play();
    std::vector<float> out = audio.Render(8);
    // Output frame i reads the clip at i * 0.5, and the ramp rises 0.01 per sample, so the output
    // rises 0.005 per frame. Frame 3 lies midway between 0.01 and 0.02, at 0.015.
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[static_cast<size_t>(2 * i)], i * 0.005f, 1e-6f) << i;
}

TEST_F(AudioSourceTest, LoopWrapsToTheStartAndKeepsPlaying) {
    std::vector<float> ramp(100);
    // The ramp ends at 1.0 and starts at 0.01, so reading the wrong neighbour at the seam would
    // show clearly.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.01f * static_cast<float>(i + 1);
    AudioSource& source = MakeSource(AudioClip::FromFloat("ramp", ramp), false);
    source.loop = true;
    source.pitch = 0.75f;  // off the sample grid, so the seam is crossed between two samples
    source.Play();
    std::vector<float> out = audio.Render(300);
    for (int k = 0; k < 300; ++k) {
        // The expected value is worked out here from the read position. At k = 133 the position is
        // 99.75, so i0 is 99, i1 wraps to 0, and the result is 1.0 + (0.01 - 1.0) * 0.75 = 0.2575.
        double p = std::fmod(k * 0.75, 100.0);
        int i0 = static_cast<int>(p), i1 = (i0 + 1) % 100;
        float want =
            ramp[static_cast<size_t>(i0)] +
            (ramp[static_cast<size_t>(i1)] - ramp[static_cast<size_t>(i0)]) * static_cast<float>(p - i0);
        ASSERT_NEAR(out[static_cast<size_t>(2 * k)], want, 1e-5f) << "frame " << k;
    }
    Frame();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 25.0f / 44100.0f, 1e-6f);  // 300 * 0.75 = 225 = 2 rounds + 25
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEnd) {
    AudioSource& source = MakeSource(nullptr, false);
    source.PlayOneShot(Constant(0.25f, 1000));
    audio.Render(500);
    source.PlayOneShot(Constant(0.25f, 1000), 0.5f);
    EXPECT_EQ(source.oneShotCount(), 2);
    // The first shot has 500 frames left and the second, at half volume, has 1000. That gives 0.25
    // + 0.125 = 0.375, then 0.125 alone, then silence.
    std::vector<float> out = audio.Render(1500);
    EXPECT_NEAR(Level(out, 0, 0, 500), 0.375f, 1e-6f) << "both shots sound together";
    EXPECT_NEAR(Level(out, 0, 500, 1000), 0.125f, 1e-6f) << "the first has ended";
    EXPECT_EQ(Level(out, 0, 1000, 1500), 0.0f);
    Frame();
    EXPECT_EQ(source.oneShotCount(), 0);
    EXPECT_EQ(audio.activeVoiceCount(), 0);
    EXPECT_FALSE(source.isPlaying()) << "one-shots are not the source's clip";
}

TEST_F(AudioSourceTest, StopPauseAndUnPause) {
    AudioSource& source = MakeSource(Constant(0.5f, 44100));
    source.PlayOneShot(Constant(0.5f, 44100));
    // 441 frames are a hundredth of a second at 44100 Hz, so each such render moves a playing
    // clip's time by 0.01.
    audio.Render(441);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Level(audio.Render(441), 0), 0.0f) << "paused, one-shot too";
    EXPECT_NEAR(source.time(), 0.01f, 1e-6f) << "a paused clip holds its place";
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // Clip and one-shot at 0.5 each add up to 1.0, so both have resumed.
    EXPECT_NEAR(Level(audio.Render(441), 0), 1.0f, 1e-6f);
    EXPECT_NEAR(source.time(), 0.02f, 1e-6f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    // Stop rewinds to the start, where Pause kept the position.
    EXPECT_EQ(source.time(), 0.0f);
    EXPECT_EQ(Level(audio.Render(441), 0), 0.0f);
    Frame();
    EXPECT_EQ(audio.activeVoiceCount(), 0);
}

TEST_F(AudioSourceTest, FieldsFollowThePlayingVoiceEveryFrame) {
    AudioSource& source = MakeSource(Constant(0.5f, 44100));
    EXPECT_NEAR(Level(audio.Render(256), 0), 0.5f, 1e-6f);
    source.volume = 0.5f;
    source.panStereo = 1;
    Frame();
    std::vector<float> out = audio.Render(512);
    // The change eases in over a few dozen frames rather than clicking.
    EXPECT_GT(out[0], 0.25f);
    // Levels are taken from frame 256 on, when the easing is over. Full right pan silences the
    // left, and volume 0.5 leaves 0.5 * 0.5 = 0.25 on the right.
    EXPECT_NEAR(Level(out, 0, 256), 0.0f, 1e-6f);
    EXPECT_NEAR(Level(out, 1, 256), 0.25f, 1e-6f);
    source.mute = true;
    Frame();
    // This render uses up the fade, so the next one can be checked for exact silence.
    audio.Render(256);
    EXPECT_EQ(Level(audio.Render(256), 1), 0.0f);
}

TEST_F(AudioSourceTest, DisabledOrDestroyedSourcesFallSilentAndFreeTheirVoices) {
    AudioSource& a = MakeSource(Constant(0.5f, 44100));
    AudioSource& b = MakeSource(Constant(0.5f, 44100));
    b.PlayOneShot(Constant(0.5f, 44100));
    // One voice for a, and two for b: its clip and its one-shot.
    EXPECT_EQ(audio.activeVoiceCount(), 3);
    a.gameObject().SetActive(false);
    world.Destroy(b.gameObject());
    Frame();
    EXPECT_EQ(audio.activeVoiceCount(), 0);
    EXPECT_EQ(Level(audio.Render(256), 0), 0.0f);
    a.Play();  // refused while inactive
    EXPECT_EQ(audio.activeVoiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    GameObject& go = world.CreateGameObject("music");
    // Inactive first, so the fields can be set before anything starts. The test leaves playOnAwake
    // alone and so relies on it being on by default.
    go.SetActive(false);
    auto& source = go.AddComponent<AudioSource>();
    source.clip = Constant(0.5f, 44100);
    source.loop = true;
    source.output = AudioGroup::Music;
    EXPECT_FALSE(source.isPlaying());
    go.SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayClipAtPointFadesWithDistanceFromTheListener) {
    audio.PlayClipAtPoint(Constant(0.5f, 1000), Vector3(0, 0, 4));
    EXPECT_NEAR(Level(audio.Render(500), 0), 0.5f, 1e-6f) << "no listener: full volume";
    GameObject& ears = world.CreateGameObject("camera");
    ears.AddComponent<AudioListener>();
    ears.transform().SetPosition(Vector3(0, 0, -6));
    // The first clip still has 500 frames to go; this plays it out so that it can't add to the
    // next measurement.
    audio.Render(1000);
    audio.PlayClipAtPoint(Constant(0.5f, 1000), Vector3(0, 0, -2));
    // The listener at z = -6 is 4 units from the sound at z = -2, and 0.5 / 4 = 0.125.
    EXPECT_NEAR(Level(audio.Render(500), 0), 0.125f, 1e-6f);
}

TEST_F(AudioSourceTest, RenderBeforeSetOfflineIsSilence) {
    // A second world has its own audio system, which the fixture's constructor hasn't set offline.
    World other(&clock);
    auto& sys = other.Get<AudioSystem>();
    // Filled with ones, so the check proves that Render writes zeros and doesn't just leave the
    // buffer as it was.
    std::vector<float> out(64, 1.0f);
    sys.Render(out.data(), 32);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST_F(AudioSourceTest, VoicesRunOutPolitely) {
    AudioClipPtr clip = Constant(0.001f, 44100);
    // The five shots past the limit must not raise the voice count.
    for (int i = 0; i < AudioSystem::kMaxVoices + 5; ++i) audio.PlayOneShot(clip);
    EXPECT_EQ(audio.activeVoiceCount(), AudioSystem::kMaxVoices);
    EXPECT_FALSE(audio.Play(VoiceParams{clip}));
    EXPECT_FALSE(audio.Play(VoiceParams{}));
}

}  // namespace
}  // namespace ws
