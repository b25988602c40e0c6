/*
 * Plays child tweens and callbacks from a list of slots sorted by start time. Placing children
 * extends the duration, and is refused once the sequence has started. Goto then splits each move
 * at the loop boundaries, and RenderLoop turns the time within a loop into a position for every
 * child. Callbacks can kill the sequence midway, so the killed flag is tested again after they
 * run.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace ws {

bool SequenceCore::CanEdit() const {
    if (started || killed) {
        Log::Warning("Tween sequence can't take more tweens once it has started");
        return false;
    }
    return true;
}

// A slot goes after those with an equal start, so children placed at the same time run in the
// order they were added. A callback has no length but can still extend the duration to its own
// time.
void SequenceCore::Place(Slot slot) {
    auto it = std::upper_bound(slots_.begin(), slots_.end(), slot.start,
                               [](double t, const Slot& s) { return t < s.start; });
    double end = slot.start + (slot.tween ? slot.tween->Span() : 0.0);
    lastStart = slot.start;
    slots_.insert(it, std::move(slot));
    duration = std::max(duration, static_cast<float>(end));
}

bool SequenceCore::Insert(double time, std::shared_ptr<TweenCore> tween) {
    if (!CanEdit()) return false;
    if (!tween || tween->killed || tween->nested || tween->started || tween.get() == this) {
        Log::Warning("Tween sequence: only a new, unstarted tween can be added");
        return false;
    }
    // An endless child would have no finite span to place on the timeline.
    if (tween->loops < 0) {
        Log::Warning("Tween sequence: a tween inside a sequence can't loop forever; it plays once");
        tween->loops = 1;
    }
    // The mark keeps the tween from being added a second time, here or to another sequence.
    tween->nested = true;
    Place({std::max(0.0, time), std::move(tween), nullptr, false});
    return true;
}

bool SequenceCore::InsertCallback(double time, std::function<void()> callback) {
    if (!CanEdit()) return false;
    Place({std::max(0.0, time), nullptr, std::move(callback), false});
    return true;
}

double SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    double at = duration;
    Insert(at, std::move(tween));
    return at;
}

// Odd Yoyo loops run backward: with duration 3, one second into loop 1 shows the timeline at 2.
// Children are visited in reverse then, so the latest start comes first.
void SequenceCore::RenderLoop(int loop, double local) {
    bool forward = !(loopType == LoopType::Yoyo && loop % 2 == 1);
    double t = forward ? local : duration - local;
    // Index loops: a callback may kill this sequence (slots stay until it is freed).
    auto visit = [&](Slot& s) {
        if (s.tween) {
            // Children get every move, including negative times before their start.
            s.tween->ParentGoto(t - s.start, forward);
        } else if (forward && t >= s.start && !s.fired) {
            // The flag makes a callback run once per crossing. Going backward past its start runs
            // it again and re-arms it.
            s.fired = true;
            if (s.callback) s.callback();
        } else if (!forward && t < s.start && s.fired) {
            s.fired = false;
            if (s.callback) s.callback();
        }
    };
    if (forward) {
        for (size_t i = 0; i < slots_.size() && !killed; ++i) visit(slots_[i]);
    } else {
        for (size_t i = slots_.size(); i-- > 0 && !killed;) visit(slots_[i]);
    }
}

void SequenceCore::RewindChildren() {
    for (size_t i = slots_.size(); i-- > 0;) {
        slots_[i].fired = false;
        if (slots_[i].tween) slots_[i].tween->Rewind();
    }
}

// With duration 2 and 3 loops, going from 1.5 to 4.5 renders loop 0 at 2, loop 1 at 2, then loop 2
// at 0.5, with a step callback after each of the first two.
void SequenceCore::Goto(double to, bool callbacks) {
    // Without a length there is nothing to divide by: all loops collapse into one render and one
    // step callback.
    if (duration <= 0) {
        position = to;
        RenderLoop(0, 0);
        if (!killed && callbacks && onStepComplete) onStepComplete();
        return;
    }
    if (to < position) {
        // Only a parent sequence moves us back: show the loop `to` falls in.
        double k = std::floor(to / duration);
        if (Finite()) k = std::min(k, static_cast<double>(LoopCount() - 1));
        position = to;
        RenderLoop(static_cast<int>(k), to - k * duration);
        return;
    }
    // Loop by loop, so every child sees each boundary the sequence passes.
    while (!killed) {
        double k = std::floor(position / duration);
        // At the exact end the division gives one loop too many: position 6 with duration 2 and 3
        // loops would be loop 3, so it is held at 2.
        if (Finite()) k = std::min(k, static_cast<double>(LoopCount() - 1));
        double loopEnd = (k + 1) * duration;
        bool last = Finite() && k >= LoopCount() - 1;
        if (to < loopEnd || (last && to <= loopEnd)) {
            RenderLoop(static_cast<int>(k), to - k * duration);
            position = to;
            if (last && to >= loopEnd && callbacks && !killed && onStepComplete) onStepComplete();
            return;
        }
        RenderLoop(static_cast<int>(k), duration);
        position = loopEnd;
        if (killed) return;
        if (callbacks && onStepComplete) onStepComplete();
        if (killed) return;
        // A Yoyo loop starts where the previous one ended, so its children must not jump back to
        // their start.
        if (loopType != LoopType::Yoyo) RewindChildren();
    }
}

void SequenceCore::Rewind() {
    completedInSlot_ = false;
    if (!started || killed) return;
    RewindChildren();
    position = 0;
}

void SequenceCore::MarkKilled() {
    killed = true;
    for (Slot& s : slots_)
        if (s.tween) s.tween->MarkKilled();
}

// A child aimed at this target dies whole; any other is asked in turn, which reaches tweens inside
// nested sequences. The slot and the duration stay as they were.
void SequenceCore::KillChildrenOf(const void* id) {
    for (Slot& s : slots_) {
        if (!s.tween) continue;
        if (s.tween->hasTarget && s.tween->targetId == id)
            s.tween->MarkKilled();
        else
            s.tween->KillChildrenOf(id);
    }
}

}  // namespace ws
