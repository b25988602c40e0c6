/*
 * Owns the running tweens and steps them once a frame. The list holds the shared ownership while
 * callers get weak handles, so a free-standing tween lives as long as its entry here. Killing only
 * marks a tween; the sweep at the end of AfterUpdate removes it, along with tweens that a sequence
 * has taken over.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/tween/sequence_core.h"

namespace ws {

Tween TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tweens_.push_back(tween);
    return Tween(std::move(tween));
}

TweenSequence TweenManager::AddSequence() {
    auto s = std::make_shared<SequenceCore>();
    tweens_.push_back(s);
    return TweenSequence(std::move(s));
}

void TweenManager::AfterUpdate() {
    const Time& time = world_.time();
    // Tweens started by callbacks during this pass wait for the next frame.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];  // a callback may add tweens and move the list
        t->Advance(t->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Erasing waits until the pass is over, because the loop's indexes must stay valid while
    // callbacks run.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed || t->nested; });
}

int TweenManager::Kill(const void* id, bool complete) {
    int count = 0;
    // Copy: kill callbacks may start or kill other tweens.
    std::vector<std::shared_ptr<TweenCore>> all = tweens_;
    for (auto& t : all) {
        // The copy may hold tweens that an earlier callback in this loop has killed; they are not
        // counted.
        if (t->killed || t->nested) continue;
        if (t->hasTarget && t->targetId == id) {
            t->Kill(complete);
            ++count;
        } else {
            t->KillChildrenOf(id);
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    std::vector<std::shared_ptr<TweenCore>> all = tweens_;
    for (auto& t : all) {
        if (t->killed || t->nested) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::activeCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->Active() && !t->nested; }));
}

}  // namespace ws
