/*
 * Exercises the game's sound from mixer volumes up to single button clicks. MasterAudio is checked
 * against a bare AudioMixer; the AudioTest fixture builds a world in which AudioVariantGroup plays
 * one take at a time through an AudioSource and SoundEffectOneShotInstance layers short sounds by
 * name. AudioUtils reaches the latter through its static current pointer, so a test has to create
 * a player before it asks for a named sound. Two tests hold a clip's maker back with a promise to
 * fix the order between the game's thread and the maker's. The last test inspects the clips that
 * GameSounds makes in code.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/audio/audio_utils.h"
#include "core/audio/audio_variant_group.h"
#include "core/audio/button_effect.h"
#include "core/audio/game_sounds.h"
#include "core/audio/master_audio.h"
#include "core/audio/sound_effect_one_shot_instance.h"
#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

// 2000 samples at a constant 0.5. Every beep has the same data, so tests tell them apart by name.
AudioClipPtr Beep(const std::string& name) {
    return AudioClip::FromFloat(name, std::vector<float>(2000, 0.5f));
}

TEST(MasterAudio, VolumeMapsLinearlyOntoDecibelsAndBadValuesAreSilent) {
    // The line is -80 + 80 * volume with the volume held to 0..1, so 0.25 gives -60 and 2 gives 0.
    // NaN needs its own care, because every ordering comparison with it is false and a plain clamp
    // can let it through.
    struct Case {
        float volume;
        float decibels;
    } cases[] = {
        {0, -80},
        {1, 0},
        {0.5f, -40},
        {0.25f, -60},
        {2, 0},
        {-0.5f, -80},
        {std::numeric_limits<float>::infinity(), 0},
        {-std::numeric_limits<float>::infinity(), -80},
        {std::numeric_limits<float>::quiet_NaN(), -80},
    };
    for (const Case& c : cases) {
        AudioMixer mixer;
        MasterAudio audio(mixer);
        // No case maps to -12, so a music change that leaked into the effects channel would show.
        mixer.SetFloat("EffectVolume", -12);
        audio.SetMusicVolume(c.volume);
        // 1 lies above every expected level, so a value that was never filled in cannot pass.
        float music = 1, effects = 1;
        ASSERT_TRUE(mixer.GetFloat("MusicVolume", music));
        ASSERT_TRUE(mixer.GetFloat("EffectVolume", effects));
        EXPECT_FLOAT_EQ(music, c.decibels) << c.volume;
        EXPECT_FLOAT_EQ(effects, -12) << "the other channel is left alone";
        audio.SetEffectVolume(c.volume);
        ASSERT_TRUE(mixer.GetFloat("EffectVolume", effects));
        EXPECT_FLOAT_EQ(effects, c.decibels) << c.volume;
    }
}

TEST(MasterAudio, SwitchesSetFullOrSilent) {
    AudioMixer mixer;
    MasterAudio audio(mixer);
    audio.SetSoundEnabled(false);
    audio.SetMusicEnabled(false);
    // Off and then on again: the channel must return to full, while effects stay at the silent
    // end.
    audio.SetMusicEnabled(true);
    float music = 1, effects = 1;
    mixer.GetFloat("MusicVolume", music);
    mixer.GetFloat("EffectVolume", effects);
    EXPECT_FLOAT_EQ(music, 0);
    EXPECT_FLOAT_EQ(effects, -80);
}

struct AudioTest : UIFixture {
    // Set in the constructor, so it is in force before a test body makes its first source.
    AudioTest() { world.Get<AudioSystem>().SetOffline(); }

    // The source goes on the object before the group that plays through it. With playOnAwake off,
    // isPlaying can only become true through the group.
    AudioVariantGroup& MakeGroup(std::vector<AudioClipPtr> clips) {
        GameObject& go = world.CreateGameObject("Music");
        auto& source = go.AddComponent<AudioSource>();
        source.playOnAwake = false;
        return go.AddComponent<AudioVariantGroup>(std::move(clips));
    }
    SoundEffectOneShotInstance& MakePlayer(std::vector<AudioClipPtr> clips) {
        GameObject& go = world.CreateGameObject("SoundEffects");
        return go.AddComponent<SoundEffectOneShotInstance>(std::move(clips));
    }
};

TEST_F(AudioTest, VariantsWrapBothWays) {
    AudioVariantGroup& music = MakeGroup({Beep("a"), Beep("b"), Beep("c")});
    struct Case {
        int index;
        // Indices wrap modulo 3: 7 gives 1, which is b. In C++ -4 % 3 is -1, so a negative
        // remainder needs 3 added to reach 2, which is c.
        const char* clip;
    } cases[] = {{0, "a"}, {2, "c"}, {3, "a"}, {7, "b"}, {-1, "c"}, {-4, "c"}};
    for (const Case& c : cases) {
        music.Play(c.index);
        ASSERT_TRUE(music.audioSource->clip) << c.index;
        EXPECT_EQ(music.audioSource->clip->name(), c.clip) << c.index;
        EXPECT_TRUE(music.audioSource->isPlaying());
    }
}

TEST_F(AudioTest, RandomVariantsComeFromTheSetAndReachEveryTake) {
    AudioVariantGroup& music = MakeGroup({Beep("a"), Beep("b"), Beep("c")});
    // A fixed seed makes the 60 draws the same on every run. The group is given a plain pointer,
    // so the generator must outlive the last PlayRandom.
    Random random(7);
    music.random = &random;
    std::set<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        music.PlayRandom();
        heard.insert(music.audioSource->clip->name());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b", "c"}));
}

// A take still being synthesised when it is asked for starts once it is ready, made off the
// game's thread: the frame that asks never waits for the synthesiser.
TEST_F(AudioTest, ATakeAskedForWhileBeingMadeStartsOnceReady) {
    // The promise is a gate: the slow take's maker blocks until set_value. A shared_future is used
    // because the lambda captures it by copy, which a plain future does not allow.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> madeOnGameThread{false};
    const std::thread::id game = std::this_thread::get_id();
    GameObject& go = world.CreateGameObject("Music");
    auto& source = go.AddComponent<AudioSource>();
    source.playOnAwake = false;
    auto& music = go.AddComponent<AudioVariantGroup>(std::vector<LazyClip>{
        LazyClip(Beep("ready")), LazyClip("slow", [released, &madeOnGameThread, game] {
            released.wait();
            madeOnGameThread = std::this_thread::get_id() == game;
            return Beep("slow");
        })});
    music.Play(1);
    // Returning from this frame is itself part of the test. The gate opens only below, so a frame
    // that waited for the take would never come back.
    Frame();
    EXPECT_FALSE(source.isPlaying()) << "nothing to play yet";
    release.set_value();
    // Waits at least a second in all before giving up. Frame runs in every round because a
    // finished take is started from the game's thread.
    for (int i = 0; i < 500 && !source.isPlaying(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    ASSERT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip->name(), "slow");
    EXPECT_FALSE(madeOnGameThread);
}

TEST_F(AudioTest, TheLatestAskWinsOverATakeStillBeingMade) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    GameObject& go = world.CreateGameObject("Music");
    auto& source = go.AddComponent<AudioSource>();
    source.playOnAwake = false;
    auto& music = go.AddComponent<AudioVariantGroup>(std::vector<LazyClip>{
        LazyClip(Beep("ready")), LazyClip("slow", [released] {
            released.wait();
            return Beep("slow");
        })});
    music.Play(1);
    // The second request replaces the first while the slow take is still held at its gate.
    music.Play(0);
    EXPECT_EQ(source.clip->name(), "ready");
    release.set_value();
    // Waits for the making to end, not for playback, since no change in playback is expected. The
    // single frame that follows gives the finished take its chance to cut in.
    for (int i = 0; i < 500 && music.audioClips[1].IsBeingMade(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Frame();
    EXPECT_EQ(source.clip->name(), "ready") << "the slow take, once made, must not cut in";
}

TEST_F(AudioTest, AnEmptySetIsRefusedWithALogLine) {
    AudioVariantGroup& music = MakeGroup({});
    // The count is compared with its value beforehand, so errors logged earlier do not matter.
    // With no clips there is nothing to wrap an index by, as a remainder by zero is undefined, so
    // each of the three calls has to be refused first.
    int errors = Log::Count(LogLevel::Error);
    music.Play(0);
    music.Play(-3);
    music.PlayRandom();
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 3);
    EXPECT_FALSE(music.audioSource->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndUnknownNamesPlayNothing) {
    SoundEffectOneShotInstance& player = MakePlayer({Beep("sfx_coin"), Beep("button")});
    EXPECT_EQ(SoundEffectOneShotInstance::current, &player);
    player.PlayAudioClip("sfx_coin", 1, 1.5f);
    EXPECT_FLOAT_EQ(player.audioSource->pitch, 1.5f);
    player.PlayAudioClip("button", 0.5f, 1);
    // Asks for pitch 2, so the later check for 1 shows that the name is looked up before the
    // source is touched.
    player.PlayAudioClip("no_such_sound", 1, 2);
    EXPECT_EQ(player.audioSource->oneShotCount(), 2) << "both play, one over the other";
    EXPECT_FLOAT_EQ(player.audioSource->pitch, 1) << "an unknown name leaves the source alone";
    // This overload takes the clip itself, so the clip need not be in the player's set.
    player.PlayAudioClip(Beep("loose clip"));
    EXPECT_EQ(player.audioSource->oneShotCount(), 3);
    // Destroying the player must clear the static pointer, or the call after it would go through a
    // dangling one.
    world.DestroyImmediate(player.gameObject());
    EXPECT_EQ(SoundEffectOneShotInstance::current, nullptr);
    AudioUtils::PlayAddCoin();  // no player: quietly nothing
}

TEST_F(AudioTest, EachNamedSoundPlaysTheClipOfItsName) {
    struct Case {
        std::function<void()> play;
        const char* clip;
    } cases[] = {
        {AudioUtils::PlayUnlockCoin, "sfx_coin_unlock"}, {AudioUtils::PlayAddCoin, "sfx_coin"},
        {AudioUtils::PlayClaimCoin, "sfx_claim_coin"},   {AudioUtils::PlayButtonClick, "button"},
        {AudioUtils::PlayUnlockAds, "unlock_ads"},       {[] { AudioUtils::PlayStars(2); }, "sfx_star_2"},
        {AudioUtils::PlayPopupOpen, "sfx_open"},         {AudioUtils::PlayLevelCompleted, "sfx_completed"},
    };
    for (const Case& c : cases) {
        // The player holds just the expected clip, so a count of 1 means that exactly this name
        // was asked for. It is destroyed before the next round, which leaves current free for the
        // next player.
        SoundEffectOneShotInstance& player = MakePlayer({Beep(c.clip)});
        c.play();
        EXPECT_EQ(player.audioSource->oneShotCount(), 1) << c.clip;
        world.DestroyImmediate(player.gameObject());
    }
}

TEST_F(AudioTest, ATappedButtonClicks) {
    // The test calls no sound function itself; the tap has to reach this player through the
    // button's components.
    SoundEffectOneShotInstance& player = MakePlayer({Beep("button")});
    Canvas& canvas = MakeCanvas();
    UIImage& image = MakeImage(canvas.transform(), Vector2(0), Vector2(400, 150), "Button Play");
    image.gameObject().AddComponent<Button>();
    image.gameObject().AddComponent<ButtonEffect>();
    Frame();
    Tap(Px(Vector2(0)));
    EXPECT_EQ(player.audioSource->oneShotCount(), 1);
}

// We ship no recordings: every sound is made in code, so check each one sounds and is its own.
TEST(GameSounds, EveryNamedSoundIsAudibleAndDistinct) {
    std::vector<AudioClipPtr> effects = GameSounds::MakeEffectClips();
    std::set<std::string> names;
    for (const AudioClipPtr& clip : effects) names.insert(clip->name());
    // Comparing whole sets catches a missing name as well as an unexpected one.
    EXPECT_EQ(names,
              (std::set<std::string>{"sfx_coin_unlock", "sfx_coin", "sfx_claim_coin", "button", "unlock_ads",
                                     "sfx_star_1", "sfx_star_2", "sfx_star_3", "sfx_open", "sfx_completed"}));
    std::vector<AudioClipPtr> music = GameSounds::MakeMusicClips();
    EXPECT_GE(music.size(), 2u);
    std::vector<AudioClipPtr> all = effects;
    all.insert(all.end(), music.begin(), music.end());
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(all[i]);
        EXPECT_GT(all[i]->Peak(), 0.1f) << all[i]->name();
        // Starting j below i compares each pair once and never a clip with itself. Ten effects and
        // two pieces of music would make 66 comparisons.
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(all[i]->data(), all[j]->data()) << all[i]->name() << " sounds like " << all[j]->name();
    }
}

}  // namespace
}  // namespace ws
