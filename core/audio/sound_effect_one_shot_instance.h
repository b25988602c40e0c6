#pragma once
// The one shared player of short interface and reward sounds. When it is created it becomes
// `current` and files its clips by name, so anything can play "sfx_coin" without holding a clip.
// All its sounds overlap on one source routed to the effects group. A sound is synthesised the first
// time it plays.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/lazy_clip.h"
#include "engine/component.h"
#include "engine/context.h"

namespace ws {

class SoundEffectOneShotInstance : public Component {
public:
    // The player in use; null before one is created and after it goes.
    struct Slot {
        SoundEffectOneShotInstance* current = nullptr;
    };
    static constexpr ContextValue<Slot, &Slot::current> current{};

    SoundEffectOneShotInstance() = default;
    explicit SoundEffectOneShotInstance(std::vector<LazyClip> clips) : clips(std::move(clips)) {}
    explicit SoundEffectOneShotInstance(const std::vector<AudioClipPtr>& ready)
        : clips(ready.begin(), ready.end()) {}

    // Filed into the pool by name when the component wakes.
    std::vector<LazyClip> clips;
    // Found or added on the same object when not given.
    AudioSource* audioSource = nullptr;
    std::map<std::string, LazyClip> clipPool;

    // At full volume and normal pitch, over whatever is already playing.
    void PlayAudioClip(const AudioClipPtr& clip);
    // The pooled clip of that name; an unknown name plays nothing. The pitch applies to the source,
    // and so to every sound still ringing on it.
    void PlayAudioClip(const std::string& key, float volume, float pitch);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ws
