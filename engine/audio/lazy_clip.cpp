/*
 * Defers making a clip until Get is first called, with the result held in state that copies share.
 */
#include "engine/audio/lazy_clip.h"

namespace ws {

LazyClip::LazyClip(AudioClipPtr clip) {
    if (!clip) return;
    // Copied before the clip is moved into the state below.
    const std::string name = clip->name();
    state_ = std::make_shared<State>(State{name, nullptr, std::move(clip), true});
}

LazyClip::LazyClip(std::string name, Recipe recipe)
    : state_(std::make_shared<State>(State{std::move(name), std::move(recipe), nullptr, false})) {}

const std::string& LazyClip::name() const {
    // Static, because the function returns a reference.
    static const std::string kNone;
    return state_ ? state_->name : kNone;
}

AudioClipPtr LazyClip::Get() const {
    if (!state_) return nullptr;
    if (!state_->made) {
        state_->made = true;  // a recipe that gives null is not tried again at every play
        if (state_->recipe) state_->clip = state_->recipe();
        // Releases whatever the recipe had captured.
        state_->recipe = nullptr;
    }
    return state_->clip;
}

}  // namespace ws
