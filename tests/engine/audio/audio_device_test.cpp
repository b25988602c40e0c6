#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/world.h"

namespace ws {
namespace {

// The real path: SDL's dummy driver opens with no sound card and runs the sound thread, so a
// clip played through the device really advances and ends.
TEST(AudioDeviceTest, OpensWithTheDummyDriverAndPlaysThroughTheSoundThread) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    World world;
    auto& audio = world.Get<AudioSystem>();
    ASSERT_TRUE(audio.OpenDevice());
    EXPECT_TRUE(audio.deviceOpen());
    VoiceParams p;
    p.clip = AudioClip::FromFloat("blip", std::vector<float>(2205, 0.2f));  // 50 ms
    VoiceHandle voice = audio.Play(p);
    ASSERT_TRUE(voice);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(audio.IsPlaying(voice)) << "the sound thread never finished the clip";

    // The device is the process's: a second world plays silently, every call a harmless no-op.
    World other;
    auto& quiet = other.Get<AudioSystem>();
    int warnings = Log::Count(LogLevel::Warning);
    EXPECT_FALSE(quiet.OpenDevice());
    EXPECT_TRUE(quiet.silent());
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    VoiceHandle none = quiet.Play(p);
    EXPECT_FALSE(none);
    quiet.Stop(none);
    quiet.SetTime(none, 1);
    EXPECT_EQ(quiet.Time(none), 0.0f);
    EXPECT_EQ(quiet.activeVoiceCount(), 0);
    EXPECT_FALSE(quiet.OpenDevice());
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1) << "the failure is logged once";
}

TEST(AudioDeviceTest, ClosingTheDeviceLetsTheNextWorldOpenIt) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (int i = 0; i < 2; ++i) {
        World world;
        EXPECT_TRUE(world.Get<AudioSystem>().OpenDevice()) << "round " << i;
    }
}

}  // namespace
}  // namespace ws
