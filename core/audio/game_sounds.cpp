#include "core/audio/game_sounds.h"

#include "core/audio/audio_utils.h"
#include "core/audio/audio_variant_group.h"
#include "core/audio/sound_effect_one_shot_instance.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/audio/synth.h"
#include "engine/game_object.h"

namespace ws::GameSounds {

using namespace Synth;

namespace {

// A struck metal note: a sine with a few quieter overtones, left to ring.
Samples Bell(int key, float seconds, float halfLife, float bright = 0.35f) {
    float hz = KeyToHz(key);
    Samples s = Tone(Wave::Sine, hz, seconds);
    MixInto(s, Tone(Wave::Sine, hz * 2.0f, seconds), 0, bright);
    MixInto(s, Tone(Wave::Sine, hz * 3.01f, seconds), 0, bright * 0.35f);
    ApplyStrike(s, 0.002f, halfLife);
    return s;
}

// A quick airy glitter over a reward.
Samples Sparkle(float seconds, uint32_t seed) {
    Samples s = FilteredNoise(seconds, seed, 6000, 12000, 0.25f);
    ApplyStrike(s, 0.01f, seconds * 0.25f);
    return s;
}

AudioClipPtr Finish(const char* name, Samples s, float peak = 0.8f) {
    Normalize(s, peak);
    return ToClip(name, std::move(s));
}

// A soft wooden tap: the game's button.
AudioClipPtr ButtonClick() {
    Samples body = Sweep(Wave::Sine, 900, 520, 0.06f);
    ApplyStrike(body, 0.001f, 0.012f);
    Samples tick = FilteredNoise(0.02f, 11, 2000, 7000, 0.5f);
    ApplyStrike(tick, 0.0005f, 0.003f);
    MixInto(body, tick);
    return Finish(AudioUtils::kButtonClick, std::move(body), 0.7f);
}

// One bright coin, short enough to repeat quickly while a reward counts up.
AudioClipPtr AddCoin() {
    return Finish(AudioUtils::kAddCoin, Bell(95, 0.16f, 0.03f), 0.6f);  // B6
}

// The till: a rattle of coins, then a full chord that rings out.
AudioClipPtr UnlockCoin() {
    Samples s = FilteredNoise(0.07f, 21, 3000, 9000, 0.6f);
    ApplyStrike(s, 0.001f, 0.015f);
    MixInto(s, Bell(84, 0.6f, 0.15f), 0.05f);        // C6
    MixInto(s, Bell(88, 0.6f, 0.15f), 0.05f, 0.8f);  // E6
    MixInto(s, Bell(91, 0.6f, 0.15f), 0.05f, 0.6f);  // G6
    return Finish(AudioUtils::kUnlockCoin, std::move(s));
}

// Coins poured out: a rising run of bells under a glitter.
AudioClipPtr ClaimCoin() {
    Samples s;
    const int run[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) MixInto(s, Bell(run[i], 0.45f, 0.08f), 0.06f * static_cast<float>(i));
    MixInto(s, Sparkle(0.5f, 31), 0.12f);
    return Finish(AudioUtils::kClaimCoin, std::move(s));
}

// A playful two-step blip: the reward of watching a video.
AudioClipPtr UnlockAds() {
    Samples low = Tone(Wave::Square, KeyToHz(76), 0.08f, 0.5f);   // E5
    Samples high = Tone(Wave::Square, KeyToHz(83), 0.16f, 0.5f);  // B5
    ApplyEnvelope(low, {0.004f, 0.03f, 0.7f, 0.02f});
    ApplyEnvelope(high, {0.004f, 0.05f, 0.6f, 0.08f});
    Samples s = Concat({low, high});
    LowPass(s, 3500);
    return Finish(AudioUtils::kUnlockAds, std::move(s), 0.7f);
}

// Each star a step higher than the one before: G5, B5, D6.
AudioClipPtr Star(int index) {
    const int keys[] = {79, 83, 86};
    Samples s = Bell(keys[index - 1], 0.5f, 0.1f, 0.5f);
    MixInto(s, Sweep(Wave::Sine, 1500.0f * static_cast<float>(index), 3000.0f * static_cast<float>(index),
                     0.12f, 0.2f));
    MixInto(s, Sparkle(0.3f, 40u + static_cast<uint32_t>(index)), 0.02f);
    return Finish(AudioUtils::StarClipName(index).c_str(), std::move(s));
}

// A panel swept up into view, landing with a soft pop.
AudioClipPtr PopupOpen() {
    Samples s = PinkNoise(0.22f, 51);
    LowPass(s, 400, 4500);
    HighPass(s, 200);
    ApplyEnvelope(s, {0.15f, 0, 1, 0.07f});
    Samples pop = Sweep(Wave::Sine, 500, 900, 0.08f, 0.8f);
    ApplyStrike(pop, 0.002f, 0.02f);
    MixInto(s, pop, 0.17f);
    return Finish(AudioUtils::kPopupOpen, std::move(s), 0.7f);
}

// A little fanfare: the piece is done.
AudioClipPtr LevelCompleted() {
    std::vector<Note> tune = {{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 2}};  // C5 E5 G5 C6
    Samples s = Sequence(tune, 200, Wave::Triangle, {0.01f, 0.1f, 0.7f, 0.3f});
    Samples chord = Sequence({{-1, 1.5f}, {60, 2, 0.6f}}, 200, Wave::Saw, {0.02f, 0.2f, 0.6f, 0.3f});
    LowPass(chord, 1200);
    MixInto(s, chord, 0, 0.5f);
    MixInto(s, Sparkle(0.6f, 61), 0.45f);
    return Finish(AudioUtils::kLevelCompleted, std::move(s));
}

AudioClipPtr Renamed(const AudioClipPtr& clip, const char* name) {
    return AudioClip::FromFloat(name, clip->data(), clip->channels(), clip->frequency());
}

}  // namespace

std::vector<LazyClip> EffectRecipes() {
    auto star = [](int index) {
        return LazyClip(AudioUtils::StarClipName(index), [index] { return Star(index); });
    };
    return {{AudioUtils::kUnlockCoin, UnlockCoin},
            {AudioUtils::kAddCoin, AddCoin},
            {AudioUtils::kClaimCoin, ClaimCoin},
            {AudioUtils::kButtonClick, ButtonClick},
            {AudioUtils::kUnlockAds, UnlockAds},
            star(1),
            star(2),
            star(3),
            {AudioUtils::kPopupOpen, PopupOpen},
            {AudioUtils::kLevelCompleted, LevelCompleted}};
}

std::vector<LazyClip> MusicRecipes() {
    // A slower tune in A minor pentatonic, and a lively one in G, beside the workshop's own.
    std::vector<Note> calmMelody = {
        {69, 1.5f}, {72, 0.5f}, {74, 1}, {76, 1}, {74, 2}, {72, 1}, {69, 1},  // Am
        {67, 1.5f}, {69, 0.5f}, {72, 1}, {69, 1}, {67, 2}, {64, 2},           // G
    };
    std::vector<Note> calmBass = {{45, 4, 0.9f}, {52, 4, 0.7f}, {43, 4, 0.9f}, {50, 4, 0.7f}};
    std::vector<Note> livelyMelody = {
        {79, 0.5f}, {81, 0.5f}, {83, 1}, {79, 0.5f}, {76, 0.5f}, {74, 1}, {76, 0.5f}, {79, 0.5f}, {81, 2},
        {83, 0.5f}, {81, 0.5f}, {79, 1}, {76, 0.5f}, {74, 0.5f}, {71, 1}, {74, 1},    {79, 1.5f}, {-1, 0.5f},
    };
    std::vector<Note> livelyBass = {{43, 1, 0.9f}, {50, 1, 0.7f}, {47, 1, 0.8f}, {50, 1, 0.7f},
                                    {36, 1, 0.9f}, {43, 1, 0.7f}, {38, 1, 0.9f}, {45, 1, 0.7f},
                                    {43, 1, 0.9f}, {50, 1, 0.7f}, {47, 1, 0.8f}, {50, 1, 0.7f},
                                    {38, 1, 0.9f}, {45, 1, 0.7f}, {43, 2, 0.9f}};
    return {
        {"music_workshop", [] { return Renamed(Sounds::WorkshopTune(), "music_workshop"); }},
        {"music_calm", [=] { return Renamed(Sounds::MusicLoop(calmMelody, calmBass, 84), "music_calm"); }},
        {"music_lively",
         [=] { return Renamed(Sounds::MusicLoop(livelyMelody, livelyBass, 132), "music_lively"); }}};
}

std::vector<AudioClipPtr> MakeEffectClips() {
    std::vector<AudioClipPtr> clips;
    for (const LazyClip& clip : EffectRecipes()) clips.push_back(clip.Get());
    return clips;
}

std::vector<AudioClipPtr> MakeMusicClips() {
    std::vector<AudioClipPtr> clips;
    for (const LazyClip& clip : MusicRecipes()) clips.push_back(clip.Get());
    return clips;
}

GameObject& BuildSoundEffectPlayer(World& world, Transform* parent) {
    GameObject& go = world.CreateGameObject("SoundEffects", parent);
    auto& source = go.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.output = AudioGroup::Effects;
    auto& player = go.AddComponent<SoundEffectOneShotInstance>(EffectRecipes());
    player.audioSource = &source;
    return go;
}

GameObject& BuildMusicPlayer(World& world, Transform* parent) {
    GameObject& go = world.CreateGameObject("Music", parent);
    auto& source = go.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = true;
    source.output = AudioGroup::Music;
    auto& music = go.AddComponent<AudioVariantGroup>(MusicRecipes());
    music.audioSource = &source;
    return go;
}

}  // namespace ws::GameSounds
