/*
 * Turns a component's public fields into voice parameters and keeps handles to the voices it
 * started: one for the main clip and a list for overlapping one-shots. Enabling registers the
 * source with the audio system, which then calls SyncVoices each frame to push the current fields
 * and forget ended voices. Disabling stops everything and unregisters.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/log.h"

namespace ws {

AudioSystem& AudioSource::system() const {
    return world().Get<AudioSystem>();
}

VoiceParams AudioSource::Params(const AudioClipPtr& c, float volumeScale) const {
    VoiceParams p;
    p.clip = c;
    // Only the source's volume is capped at 1; a scale above 1 still amplifies, so volume 0.5 with
    // scale 3 gives 1.5.
    p.volume = std::clamp(volume, 0.0f, 1.0f) * std::max(0.0f, volumeScale);
    p.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    p.pan = std::clamp(panStereo, -1.0f, 1.0f);
    p.mute = mute;
    p.loop = loop;
    p.group = output;
    return p;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source on '" + gameObject().name() + "' can't play while it is disabled");
        return;
    }
    AudioSystem& sys = system();
    // The old voice stops before the clip is checked, so Play with no clip still silences what was
    // sounding.
    sys.Stop(voice_);
    voice_ = {};
    if (!clip) {
        Log::Warning("Audio source on '" + gameObject().name() + "' has no clip to play");
        return;
    }
    voice_ = sys.Play(Params(clip, 1));
}

void AudioSource::Stop() {
    if (!voice_ && shots_.empty()) return;
    AudioSystem& sys = system();
    sys.Stop(voice_);
    voice_ = {};
    for (Shot& s : shots_) sys.Stop(s.voice);
    shots_.clear();
}

void AudioSource::Pause() {
    AudioSystem& sys = system();
    sys.SetPaused(voice_, true);
    for (Shot& s : shots_) sys.SetPaused(s.voice, true);
}

void AudioSource::UnPause() {
    AudioSystem& sys = system();
    sys.SetPaused(voice_, false);
    for (Shot& s : shots_) sys.SetPaused(s.voice, false);
}

bool AudioSource::isPlaying() const {
    return voice_ && system().IsPlaying(voice_);
}

float AudioSource::time() const {
    return voice_ ? system().Time(voice_) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (voice_) system().SetTime(voice_, seconds);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Audio source on '" + gameObject().name() + "' can't play while it is disabled");
        return;
    }
    if (!shot) {
        Log::Warning("Audio source on '" + gameObject().name() + "' was given no clip for a one-shot");
        return;
    }
    VoiceParams p = Params(shot, volumeScale);
    p.loop = false;
    // A dropped sound gives an empty handle, which is not worth tracking.
    if (VoiceHandle h = system().Play(p)) shots_.push_back({h, volumeScale});
}

int AudioSource::oneShotCount() const {
    const AudioSystem& sys = system();
    // Ended shots stay in the list until the next SyncVoices, so its size alone would count too
    // many.
    return static_cast<int>(
        std::count_if(shots_.begin(), shots_.end(), [&](const Shot& s) { return sys.IsActive(s.voice); }));
}

void AudioSource::OnEnable() {
    // Registered before playing, so the new voice gets field updates from this frame's sync
    // onwards.
    system().Register(this);
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
    system().Unregister(this);
}

void AudioSource::SyncVoices() {
    AudioSystem& sys = system();
    if (voice_) {
        // The null clip is harmless here: SetParams keeps the one the voice started with.
        if (sys.IsActive(voice_))
            sys.SetParams(voice_, Params(nullptr, 1));
        else
            voice_ = {};
    }
    // Paused shots count as active and stay, so UnPause can still reach them.
    std::erase_if(shots_, [&](const Shot& s) { return !sys.IsActive(s.voice); });
    for (const Shot& s : shots_) {
        VoiceParams p = Params(nullptr, s.volumeScale);
        // Params copies the source's loop flag, which would otherwise turn a playing one-shot into
        // an endless one.
        p.loop = false;
        sys.SetParams(s.voice, p);
    }
}

}  // namespace ws
