#include "core/audio/audio_variant_group.h"

#include <utility>

#include "core/level/wrap_index.h"
#include "engine/game_object.h"
#include "engine/log.h"

namespace ws {

void AudioVariantGroup::Awake() {
    if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void AudioVariantGroup::Update() {
    if (waitingTake_ < 0 || audioClips[static_cast<size_t>(waitingTake_)].IsBeingMade()) return;
    PlayNow(static_cast<size_t>(std::exchange(waitingTake_, -1)));
}

void AudioVariantGroup::PlayNow(size_t take) {
    audioSource->clip = audioClips[take].Get();
    audioSource->Play();
}

void AudioVariantGroup::Play(int index) {
    auto at = WrapIndex(index, audioClips.size(), "audio variants of '" + gameObject().name() + "'");
    if (!at) return;
    if (!audioSource) {
        Log::Warning("Audio variants of '" + gameObject().name() + "' have no audio source to play on");
        return;
    }
    waitingTake_ = -1;            // the latest ask wins
    audioClips[*at].MakeAhead();  // nothing once made, or in a browser (made at Get)
    if (audioClips[*at].IsBeingMade()) {
        waitingTake_ = static_cast<int>(*at);
        return;
    }
    PlayNow(*at);
}

void AudioVariantGroup::PlayRandom() {
    Random& r = random ? *random : Random::Default();
    // Nothing is drawn from an empty set; Play refuses it with its log line.
    Play(audioClips.empty() ? 0 : r.Range(0, static_cast<int>(audioClips.size())));
}

}  // namespace ws
