#pragma once
// A component that plays clips from its object. Its fields may change at any time; the audio
// system sends them to the playing voices late in every frame, so a source's pitch can follow a
// tool's speed. One-shots overlap on the same source and follow its volume, pitch and pan too.
// Everything the source plays stops when it is disabled or destroyed.
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/component.h"

namespace ws {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;     // 0..1
    float pitch = 1;      // 0.1..3
    float panStereo = 0;  // -1..1
    bool mute = false;
    AudioGroup output = AudioGroup::Effects;
    // Play the clip whenever the source becomes enabled.
    bool playOnAwake = true;

    // Starts the clip from the beginning (restarting it if it plays).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip is sounding: false once it ends, is stopped or paused.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    // One-shots of this source still sounding or paused.
    int oneShotCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct Shot {
        VoiceHandle voice;
        float volumeScale;
    };

    AudioSystem& system() const;
    VoiceParams Params(const AudioClipPtr& c, float volumeScale) const;
    void SyncVoices();

    VoiceHandle voice_;
    std::vector<Shot> shots_;
};

}  // namespace ws
