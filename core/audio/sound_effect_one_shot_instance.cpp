/*
 * Plays short sounds on one shared AudioSource, given either a clip or the name of one pooled on
 * waking. Volume goes with each shot, but pitch is set on the source just before it, so both play
 * methods must set it.
 */
#include "core/audio/sound_effect_one_shot_instance.h"

#include "engine/game_object.h"
#include "engine/log.h"

namespace ws {

void SoundEffectOneShotInstance::Awake() {
    current = this;
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (!audioSource) {
        audioSource = &gameObject().AddComponent<AudioSource>();
        audioSource->playOnAwake = false;
        audioSource->output = AudioGroup::Effects;
    }
    for (const LazyClip& clip : clips) {
        if (!clip) continue;
        if (!clipPool.emplace(clip.name(), clip).second)
            Log::Warning("Two sound effects are named '" + clip.name() + "'; the first one plays");
    }
}

void SoundEffectOneShotInstance::OnDestroy() {
    // Awake takes over `current`, so a player destroyed after a newer one woke must leave it
    // alone.
    if (current == this) current = nullptr;
}

void SoundEffectOneShotInstance::PlayAudioClip(const AudioClipPtr& clip) {
    if (!clip || !audioSource) return;
    audioSource->pitch = 1;
    audioSource->PlayOneShot(clip, 1);
}

void SoundEffectOneShotInstance::PlayAudioClip(const std::string& key, float volume, float pitch) {
    auto it = clipPool.find(key);
    if (it == clipPool.end() || !audioSource) return;
    audioSource->pitch = pitch;
    audioSource->PlayOneShot(it->second.Get(), volume);
}

}  // namespace ws
