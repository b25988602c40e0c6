/*
 * Makes a clip at most once and shares it among copies through one State. Get runs the recipe on
 * the spot or takes the result of the job MakeAhead posted; the atomic claimed flag decides which
 * thread does the work.
 */
#include "engine/audio/lazy_clip.h"

#include <utility>

#include "engine/platform/work_queue.h"

namespace ws {

// A null clip leaves no state at all, so the object tests false, like a default-constructed one.
LazyClip::LazyClip(AudioClipPtr clip) {
    if (!clip) return;
    const std::string name = clip->name();
    state_ = std::make_shared<State>(State{name, nullptr, std::move(clip), true, nullptr});
}

LazyClip::LazyClip(std::string name, Recipe recipe)
    : state_(std::make_shared<State>(State{std::move(name), std::move(recipe), nullptr, false, nullptr})) {}

const std::string& LazyClip::name() const {
    static const std::string kNone;
    return state_ ? state_->name : kNone;
}

AudioClipPtr LazyClip::Get() const {
    if (!state_) return nullptr;
    if (!state_->made) {
        state_->made = true;  // a recipe that gives null is not tried again at every play
        std::shared_ptr<Ahead> ahead = std::exchange(state_->ahead, nullptr);
        // The exchange returns the old value: true means the worker claimed it first, so wait for
        // its clip; false means this call makes the clip and the worker will return without
        // running the recipe.
        if (ahead && ahead->claimed.exchange(true)) {
            std::unique_lock lock(ahead->mutex);
            ahead->done.wait(lock, [&] { return ahead->made; });
            state_->clip = std::move(ahead->clip);
        } else if (state_->recipe) {
            state_->clip = state_->recipe();
        }
        state_->recipe = nullptr;
    }
    return state_->clip;
}

void LazyClip::MakeAhead() const {
#if !defined(__EMSCRIPTEN__)
    if (!state_ || state_->made || state_->ahead || !state_->recipe) return;
    auto ahead = std::make_shared<Ahead>();
    state_->ahead = ahead;
    // The worker gets the recipe and the slot only, never the state the game's thread reads.
    WorkQueue::Sounds().Post([ahead, recipe = state_->recipe] {
        if (ahead->claimed.exchange(true)) return;
        // Made before the lock is taken, so IsBeingMade doesn't block for as long as the recipe
        // runs.
        AudioClipPtr clip = recipe();
        std::lock_guard lock(ahead->mutex);
        ahead->clip = std::move(clip);
        ahead->made = true;
        ahead->done.notify_all();
    });
#endif
}

bool LazyClip::IsBeingMade() const {
    if (!state_ || !state_->ahead) return false;
    std::lock_guard lock(state_->ahead->mutex);
    return !state_->ahead->made;
}

}  // namespace ws
