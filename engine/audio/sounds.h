#pragma once
// Ready-made sounds for the workshop, all synthesised. Each call builds a new clip; the game makes
// each one the first time it plays and keeps it (see LazyClip).
#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace ws::Sounds {

// A short dry tick for buttons and toggles.
AudioClipPtr Click(uint32_t seed = 1);
// Air swept past: a filtered noise that swells and fades, for panels sliding in and tools swinging.
AudioClipPtr Whoosh(float seconds = 0.35f, uint32_t seed = 2);
// Two bright bell notes rising a fourth, for coins and rewards.
AudioClipPtr CoinChime();
// A seamless loop of a blade biting wood: a grainy rasp of tiny noise bursts over a low body.
// Played looping, with pitch and volume following how fast the tool cuts.
AudioClipPtr WoodCutLoop(float seconds = 1.2f, uint32_t seed = 3);
// A seamless loop of a sponge scrubbing turned wood: a soft hiss that swells with each stroke,
// a few strokes a second, over a faint papery grain.
AudioClipPtr SpongeScrubLoop(float seconds = 1.0f, uint32_t seed = 5);
// A seamless loop of a melody (triangle) over a bass line (sine) at `bpm`; the loop lasts as long
// as the longer of the two.
AudioClipPtr MusicLoop(const std::vector<Synth::Note>& melody, const std::vector<Synth::Note>& bass,
                       float bpm);
// The workshop's own easy-going tune, four bars of it.
AudioClipPtr WorkshopTune();

}  // namespace ws::Sounds
