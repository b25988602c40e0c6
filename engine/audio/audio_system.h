#pragma once
// The sound engine. It opens the device on first use (44.1 kHz, stereo, 16-bit) and mixes every
// voice itself in SDL_mixer's post-mix hook, so pitch, pan and volume follow the game from frame to
// frame (the chisel's cut sound tracks its speed). The sound thread and the game share the voice
// table under one short lock; the sound thread never allocates or frees.
//
// If the device can't be opened, that is logged once and the game runs silent: every call is then a
// no-op. Tests call SetOffline() and pull samples with Render() instead of using the device.
#include <array>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice.h"
#include "engine/math/math.h"
#include "engine/world.h"

namespace ws {

class AudioSource;

// Names one voice; goes stale (and harmless) once the voice ends and its slot is reused.
struct VoiceHandle {
    int slot = -1;
    uint32_t generation = 0;
    explicit operator bool() const { return slot >= 0; }
};

class AudioSystem : public Subsystem {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kMaxVoices = 64;

    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    // Late in the frame, after gameplay has set this frame's volumes and pitches.
    int order() const override { return 1000; }
    // Sends the sources' fields to their voices and frees the voices that ended.
    void AfterLateUpdate() override;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }

    // Opens the device if that hasn't been tried yet. True when sound goes out.
    bool OpenDevice();
    bool deviceOpen() const { return output_ == Output::Device; }
    // The device failed to open: the game plays on without sound.
    bool silent() const { return output_ == Output::Failed; }

    // Never use the device; Render() pulls the mix. Closes the device if it was open.
    void SetOffline();
    bool offline() const { return output_ == Output::Offline; }
    // Mixes the next `frames` stereo frames (interleaved L, R, -1..1) into `out`, advancing every
    // voice as the device would. Offline only; otherwise `out` is silence and a warning is logged.
    void Render(float* out, int frames);
    std::vector<float> Render(int frames);

    // --- voices
    // Starts a voice `startSeconds` into its clip. An empty handle when silent, with no clip, or
    // when every voice is busy (logged once).
    VoiceHandle Play(const VoiceParams& params, float startSeconds = 0);
    // Everything but the clip, which stays as the voice started.
    void SetParams(VoiceHandle h, const VoiceParams& params);
    void Stop(VoiceHandle h);
    void SetPaused(VoiceHandle h, bool paused);
    // Sounding now (not paused, not ended).
    bool IsPlaying(VoiceHandle h) const;
    // Sounding or paused.
    bool IsActive(VoiceHandle h) const;
    // Seconds into the clip; 0 once the voice has ended.
    float Time(VoiceHandle h) const;
    void SetTime(VoiceHandle h, float seconds);
    // Voices sounding or paused.
    int activeVoiceCount() const;

    // Fire-and-forget sounds, not tied to any object.
    void PlayOneShot(AudioClipPtr clip, float volume = 1, AudioGroup group = AudioGroup::Effects);
    // As PlayOneShot, fading with distance from the AudioListener (1 / distance beyond one unit;
    // full volume without a listener). The game is flat to the ear, so there's no panning.
    void PlayClipAtPoint(AudioClipPtr clip, Vector3 position, float volume = 1);

    // Holds every voice where it is (the app went to the background) and lets them go on.
    void SetOutputPaused(bool paused);
    bool outputPaused() const { return outputPaused_; }

private:
    friend class AudioSource;
    enum class Output { NotTried, Device, Failed, Offline };

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void CloseDevice();
    Voice* Find(VoiceHandle h);
    const Voice* Find(VoiceHandle h) const;
    static void PostMix(void* self, uint8_t* stream, int len);

    World& world_;
    AudioMixer mixer_;
    mutable std::mutex mutex_;  // guards voices_ and outputPaused_ against the sound thread
    std::array<Voice, kMaxVoices> voices_;
    std::vector<float> scratch_;  // the sound thread's float mix, sized once at open
    std::vector<AudioSource*> sources_;
    Output output_ = Output::NotTried;
    bool outputPaused_ = false;
    bool warnedFull_ = false;
    bool warnedRender_ = false;
    int pauseHandler_ = 0;
};

}  // namespace ws
