/*
 * Picks one take from the set and makes it the source's clip; PlayRandom only draws an index and
 * leaves the checks to Play.
 */
#include "core/audio/audio_variant_group.h"

#include "core/level/wrap_index.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace ws {

void AudioVariantGroup::Awake() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void AudioVariantGroup::Play(int index) {
    auto at = WrapIndex(index, audioClips.size(), "audio variants of '" + gameObject().name() + "'");
    // With three takes, index 3 plays take 0 and -1 plays take 2; only an empty set yields no
    // index.
    if (!at) return;
    if (!audioSource) {
        Log::Warning("Audio variants of '" + gameObject().name() + "' have no audio source to play on");
        return;
    }
    audioSource->clip = audioClips[*at].Get();
    audioSource->Play();
}

void AudioVariantGroup::PlayRandom() {
    Random& r = random ? *random : Random::Default();
    // Nothing is drawn from an empty set; Play refuses it with its log line.
    Play(audioClips.empty() ? 0 : r.Range(0, static_cast<int>(audioClips.size())));
}

}  // namespace ws
