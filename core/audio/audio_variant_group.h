#pragma once
// A set of takes of one sound on one source, such as the menu's music tracks: play a chosen one
// (the counter wraps round the set) or one at random. A take is synthesised the first time it is
// asked for, on the sound worker (a music take costs a frame's worth of CPU and more), and starts
// playing a few frames later, once it is made.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/lazy_clip.h"
#include "engine/component.h"
#include "engine/math/random.h"

namespace ws {

class AudioVariantGroup : public Component {
public:
    AudioVariantGroup() = default;
    explicit AudioVariantGroup(std::vector<LazyClip> clips) : audioClips(std::move(clips)) {}
    explicit AudioVariantGroup(const std::vector<AudioClipPtr>& ready)
        : audioClips(ready.begin(), ready.end()) {}

    std::vector<LazyClip> audioClips;
    // Found on the same object when not given.
    AudioSource* audioSource = nullptr;
    // Where PlayRandom draws from; the engine-wide generator when null.
    Random* random = nullptr;

    // Take `index` of the set, wrapping both ways; an empty set is refused with a log line.
    void Play(int index);
    // A uniformly drawn take.
    void PlayRandom();

protected:
    void Awake() override;
    void Update() override;

private:
    void PlayNow(size_t take);

    int waitingTake_ = -1;  // asked for while still being made
};

}  // namespace ws
