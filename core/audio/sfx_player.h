#pragma once
// Sound settings that tools and steps carry with them: one clip, or a set of takes of one sound
// picked from at random so repeats don't sound mechanical.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace ws {

struct SFXPlayer {
    AudioClipPtr clip;
    float volume = 1;
};

struct SFXMultiClipPlayer {
    std::vector<AudioClipPtr> clips;
    float volume = 1;
    float pitch = 1;
};

}  // namespace ws
