#pragma once
// A clip made from its recipe the first time it is played, then kept. Every sound is synthesised
// and a session plays few of them, so making them all at start-up would only delay the first
// frame. Copies share the one clip; a ready clip can stand in where a recipe is expected.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/audio_clip.h"

namespace ws {

class LazyClip {
public:
    using Recipe = std::function<AudioClipPtr()>;

    LazyClip() = default;
    // A clip already made (may be null: then Get gives null).
    LazyClip(AudioClipPtr clip);  // NOLINT: a ready clip is a recipe that is already done
    // `name` is what players file the clip under before it exists; the recipe's clip should
    // carry the same name.
    LazyClip(std::string name, Recipe recipe);

    const std::string& name() const;
    // The clip, made now if it hasn't been (or waited for, when MakeAhead is making it); null for
    // an empty slot or a recipe that failed.
    AudioClipPtr Get() const;
    // Starts making the clip on the sound worker, so no frame waits for a long one (music); in a
    // browser it is made at Get, as without this.
    void MakeAhead() const;
    // While the worker is still making it (Get would wait).
    bool IsBeingMade() const;
    bool IsMade() const { return state_ && state_->made; }
    explicit operator bool() const { return static_cast<bool>(state_); }

private:
    // What the worker hands back: the clip, once made. Whoever claims it first makes it: the
    // worker, or Get when the worker has not come to it.
    struct Ahead {
        std::atomic<bool> claimed{false};
        std::mutex mutex;
        std::condition_variable done;
        bool made = false;
        AudioClipPtr clip;
    };
    struct State {
        std::string name;
        Recipe recipe;
        AudioClipPtr clip;
        bool made = false;
        std::shared_ptr<Ahead> ahead;
    };
    std::shared_ptr<State> state_;
};

}  // namespace ws
