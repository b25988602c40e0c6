#pragma once
// Every sound the game names, synthesised in code (we ship no recordings), and the two scene
// objects that play them: the shared one-shot player and the menu music. The players hold recipes,
// so a sound is made the first time it plays and the menu's first frame waits for none of them.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/lazy_clip.h"
#include "engine/world.h"

namespace ws::GameSounds {

// One recipe per named interface and reward sound, each named as AudioUtils plays it.
std::vector<LazyClip> EffectRecipes();
// The menu's music tracks: short seamless loops, each a tune of its own.
std::vector<LazyClip> MusicRecipes();
// The same sounds, all made now.
std::vector<AudioClipPtr> MakeEffectClips();
std::vector<AudioClipPtr> MakeMusicClips();

// Templates (World::Instantiate). "SoundEffects": a SoundEffectOneShotInstance with every effect
// on an effects-group source; it becomes the current player.
GameObject& BuildSoundEffectPlayer(World& world, Transform* parent);
// "Music": an AudioVariantGroup of the music tracks on a looping music-group source.
GameObject& BuildMusicPlayer(World& world, Transform* parent);

}  // namespace ws::GameSounds
