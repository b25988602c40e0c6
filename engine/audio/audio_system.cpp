/*
 * Owns a fixed table of voices, mixes them to 44.1 kHz stereo and hands out generation-checked
 * handles to them. The first Play opens the device, after which the sound thread pulls audio
 * through PostMix; in offline mode Render does the same mixing on request. Stopping a voice only
 * marks it Finished, and AfterLateUpdate later syncs the sources and frees finished slots. The
 * game's calls and the sound thread meet at mutex_, which Find expects its caller to hold.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"

namespace ws {

namespace {

constexpr int kDeviceChunkFrames = 1024;

// The post-mix hook is process-wide, so one system at a time may own the device.
AudioSystem* deviceOwner = nullptr;

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
    pauseHandler_ = world_.onApplicationPause.Add([this](bool paused) { SetOutputPaused(paused); });
}

AudioSystem::~AudioSystem() {
    // The handler captures this, so it has to go before the object does.
    world_.onApplicationPause.Remove(pauseHandler_);
    CloseDevice();
}

bool AudioSystem::OpenDevice() {
    // One attempt only: after a failure later calls return false without trying or logging again.
    if (output_ != Output::NotTried) return output_ == Output::Device;
    // Set up front so that each early return below leaves the system marked as failed.
    output_ = Output::Failed;
    if (deviceOwner) {
        Log::Warning("Sound is off for this world: another one already plays through the device");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: SDL audio couldn't start (") + SDL_GetError() + ")");
        return false;
    }
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kDeviceChunkFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("No sound: the audio device couldn't be opened (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // PostMix reads the stream as interleaved pairs of 16-bit samples at this rate, so any other
    // format would come out as noise or at the wrong speed.
    if (frequency != kSampleRate || format != AUDIO_S16SYS || channels != 2) {
        Log::Warning("No sound: the audio device won't play 44.1 kHz 16-bit stereo");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Sized before the hook is installed, because the sound thread may use it as soon as
    // Mix_SetPostMix is called.
    scratch_.assign(static_cast<size_t>(kDeviceChunkFrames) * 2, 0.0f);
    deviceOwner = this;
    output_ = Output::Device;
    Mix_SetPostMix(&AudioSystem::PostMix, this);
    Log::Info(std::string("Sound on: ") + (SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") +
              " driver, 44.1 kHz stereo");
    return true;
}

// Call without holding mutex_: unhooking waits for a running PostMix, which may itself be waiting
// for that mutex.
void AudioSystem::CloseDevice() {
    if (output_ != Output::Device) return;
    // Unhook first: once Mix_SetPostMix returns, the sound thread no longer calls us.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOwner = nullptr;
    // Failed rather than NotTried, so a later Play stays silent instead of reopening the device.
    output_ = Output::Failed;
}

void AudioSystem::SetOffline() {
    CloseDevice();
    // Set after CloseDevice, which would otherwise leave the state at Failed.
    output_ = Output::Offline;
}

void AudioSystem::PostMix(void* self, uint8_t* stream, int len) {
    auto& sys = *static_cast<AudioSystem*>(self);
    auto* pcm = reinterpret_cast<int16_t*>(stream);
    // A stereo frame is 4 bytes, so 4096 bytes are 1024 frames.
    int frames = len / static_cast<int>(2 * sizeof(int16_t));
    std::lock_guard lock(sys.mutex_);
    // Returning before the mix leaves voice positions where they are and SDL_mixer's own output
    // untouched.
    if (sys.outputPaused_) return;
    const int chunk = static_cast<int>(sys.scratch_.size() / 2);
    while (frames > 0) {
        // Long buffers are mixed in pieces so that scratch_ never has to grow: with room for 1024
        // frames, 2500 go as 1024, 1024 and 452.
        int n = std::min(frames, chunk);
        float* mix = sys.scratch_.data();
        std::fill(mix, mix + 2 * n, 0.0f);
        MixVoices(sys.voices_, sys.mixer_, kSampleRate, mix, n);
        // Added to what SDL_mixer itself put there, so its music and chunks would still play.
        for (int i = 0; i < 2 * n; ++i) {
            float s = static_cast<float>(pcm[i]) + mix[i] * 32767.0f;
            // Clamped before the cast, since loud voices can sum past the 16-bit range.
            pcm[i] = static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
        }
        pcm += 2 * n;
        frames -= n;
    }
}

void AudioSystem::Render(float* out, int frames) {
    // Cleared before the mode check so that the refused and paused cases both give silence; a
    // negative count clears nothing.
    std::fill(out, out + 2 * std::max(0, frames), 0.0f);
    if (output_ != Output::Offline) {
        if (!warnedRender_) Log::Warning("AudioSystem::Render needs SetOffline() first; giving silence");
        warnedRender_ = true;
        return;
    }
    std::lock_guard lock(mutex_);
    if (!outputPaused_) MixVoices(voices_, mixer_, kSampleRate, out, frames);
}

std::vector<float> AudioSystem::Render(int frames) {
    std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * 2);
    Render(out.data(), frames);
    return out;
}

// Returns null for an empty handle, a freed slot or a slot reused since the handle was given out.
// A Finished voice is still found, so callers that care must check its state.
Voice* AudioSystem::Find(VoiceHandle h) {
    if (h.slot < 0 || h.slot >= kMaxVoices) return nullptr;
    Voice& v = voices_[static_cast<size_t>(h.slot)];
    return v.generation == h.generation && v.state != VoiceState::Free ? &v : nullptr;
}

const Voice* AudioSystem::Find(VoiceHandle h) const {
    return const_cast<AudioSystem*>(this)->Find(h);
}

VoiceHandle AudioSystem::Play(const VoiceParams& params, float startSeconds) {
    if (!params.clip) {
        Log::Warning("A sound was asked to play without a clip");
        return {};
    }
    if (output_ == Output::NotTried) OpenDevice();
    if (output_ == Output::Failed) return {};
    std::lock_guard lock(mutex_);
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[static_cast<size_t>(i)];
        // Finished slots are taken too, so a sound stopped this frame makes room at once without
        // waiting for AfterLateUpdate.
        if (v.state != VoiceState::Free && v.state != VoiceState::Finished) continue;
        v.params = params;
        v.state = VoiceState::Playing;
        // Makes handles to the slot's previous voice stale.
        ++v.generation;
        v.fresh = true;
        double start = static_cast<double>(std::max(0.0f, startSeconds)) * params.clip->frequency();
        // Held to the last frame: starting a 100-frame clip at frame 500 begins at 99, and an
        // empty clip begins at 0.
        v.position = std::min(start, std::max(0.0, params.clip->frames() - 1.0));
        return {i, v.generation};
    }
    if (!warnedFull_) {
        Log::Warning("All " + std::to_string(kMaxVoices) + " voices are busy; '" + params.clip->name() +
                     "' and later overflow sounds are dropped");
        warnedFull_ = true;
    }
    return {};
}

void AudioSystem::SetParams(VoiceHandle h, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(h);
    if (!v) return;
    // Moved aside and put back around the copy, so the voice keeps its clip even when the caller
    // passes null.
    AudioClipPtr keep = std::move(v->params.clip);
    v->params = params;
    v->params.clip = std::move(keep);
}

void AudioSystem::Stop(VoiceHandle h) {
    std::lock_guard lock(mutex_);
    // The clip is not released here; the slot keeps it until it is reused or AfterLateUpdate
    // clears it.
    if (Voice* v = Find(h)) v->state = VoiceState::Finished;
}

void AudioSystem::SetPaused(VoiceHandle h, bool paused) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(h);
    // Without the Finished check, unpausing would bring a stopped voice back to life.
    if (!v || v->state == VoiceState::Finished) return;
    v->state = paused ? VoiceState::Paused : VoiceState::Playing;
}

bool AudioSystem::IsPlaying(VoiceHandle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v && v->state == VoiceState::Playing;
}

bool AudioSystem::IsActive(VoiceHandle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    return v && (v->state == VoiceState::Playing || v->state == VoiceState::Paused);
}

float AudioSystem::Time(VoiceHandle h) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(h);
    if (!v || v->state == VoiceState::Finished) return 0;
    // Position counts the clip's own frames, so frame 22050 of a 44100 Hz clip is 0.5 seconds
    // whatever the pitch.
    return static_cast<float>(v->position / v->params.clip->frequency());
}

void AudioSystem::SetTime(VoiceHandle h, float seconds) {
    std::lock_guard lock(mutex_);
    Voice* v = Find(h);
    if (!v || v->state == VoiceState::Finished) return;
    double frame = static_cast<double>(std::max(0.0f, seconds)) * v->params.clip->frequency();
    v->position = std::min(frame, std::max(0.0, v->params.clip->frames() - 1.0));
}

int AudioSystem::activeVoiceCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) {
        return v.state == VoiceState::Playing || v.state == VoiceState::Paused;
    }));
}

void AudioSystem::PlayOneShot(AudioClipPtr clip, float volume, AudioGroup group) {
    VoiceParams p;
    p.clip = std::move(clip);
    p.volume = volume;
    p.group = group;
    // The handle is dropped, so the sound can't be stopped or changed individually afterwards.
    Play(p);
}

void AudioSystem::PlayClipAtPoint(AudioClipPtr clip, Vector3 position, float volume) {
    float attenuation = 1;
    if (auto* listener = world_.FindObjectOfType<AudioListener>()) {
        float distance = glm::length(position - listener->transform().position());
        // A distance of 4 gives 0.25; anything within one unit stays at 1, which also avoids
        // dividing by zero.
        attenuation = 1.0f / std::max(1.0f, distance);
    }
    PlayOneShot(std::move(clip), volume * attenuation, AudioGroup::Effects);
}

void AudioSystem::SetOutputPaused(bool paused) {
    std::lock_guard lock(mutex_);
    // Separate from each voice's own Paused state, so voices the game paused stay paused when
    // output resumes.
    outputPaused_ = paused;
}

void AudioSystem::Register(AudioSource* source) {
    // Registering twice has no effect, which keeps a source from being synced twice a frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(sources_, source);
}

void AudioSystem::AfterLateUpdate() {
    // Index loop: syncing never registers sources, but keep it robust to that all the same.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->SyncVoices();
    // Taken only after the sync loop: SyncVoices locks the same mutex through its calls, and
    // std::mutex can't be locked twice by one thread.
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.state != VoiceState::Finished) continue;
        // Freed here, on the game's thread, so the sound thread never frees a clip.
        v.state = VoiceState::Free;
        v.params.clip.reset();
    }
}

}  // namespace ws
