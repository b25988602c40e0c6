/*
 * Moves a tween along its timeline. A free-standing tween is stepped by Advance, a sequence's
 * child by ParentGoto; both start it on first need, then pass a clamped position to Goto, which
 * applies eased values and reports the loops passed. Setters and callbacks may kill the tween
 * midway, so killed is read again before further work.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>

namespace ws {

float TweenCore::Eased(float t) const {
    return curve ? curve->Evaluate(t) : Evaluate(ease, t);
}

// Odd yoyo loops mirror the time before easing, so the way back retraces the same curve: loop 1 at
// 0.25 is evaluated at 0.75. Only incremental loops pass their index on to offset the value.
void TweenCore::ApplyLoop(int loop, float t) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    ApplyValue(loopType == LoopType::Incremental ? loop : 0, Eased(t));
}

void TweenCore::Start() {
    started = true;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    Startup();
    if (killed) return;
    if (onStart) onStart();
}

void TweenCore::Goto(double to, bool callbacks) {
    if (duration <= 0) {
        position = to;
        ApplyLoop(LoopCount() - 1, 1.0f);
        if (!killed && callbacks && onStepComplete) onStepComplete();
        return;
    }
    auto loopsDone = [&](double p) {
        double k = std::floor(p / duration);
        return static_cast<long>(Finite() ? std::min(k, static_cast<double>(LoopCount())) : k);
    };
    long before = loopsDone(position), after = loopsDone(to);
    position = to;
    if (callbacks) {
        // Each loop passed lands on its exact end even when one step spans several. With duration
        // 2 and 3 loops, going from 1.5 to 4.5 ends loops 0 and 1, then shows loop 2 at 0.25.
        for (long j = before; j < after; ++j) {
            ApplyLoop(static_cast<int>(j), 1.0f);
            if (killed) return;
            if (onStepComplete) onStepComplete();
            if (killed) return;
        }
    }
    // The end needs its own case: the floor below would give a loop past the last one, at progress
    // 0. The value is applied here only if the loop above hasn't just done so.
    if (Finite() && to >= Total()) {
        if (!(callbacks && after > before)) ApplyLoop(LoopCount() - 1, 1.0f);
        return;
    }
    double k = std::floor(to / duration);
    ApplyLoop(static_cast<int>(k), static_cast<float>((to - k * duration) / duration));
}

void TweenCore::Advance(float dt) {
    if (killed || !playing || nested) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time beyond the delay is played at once: a delay of 0.5 with 0.4 elapsed and a step of
        // 0.3 leaves 0.2.
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    if (!started) {
        Start();
        if (killed) return;
    }
    double to = position + dt;
    if (Finite()) to = std::min(to, Total());
    Goto(to, true);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed) return;
    if (Finite() && position >= Total()) Finish();
}

void TweenCore::Finish() {
    if (onComplete) onComplete();
    // If onComplete killed the tween, Kill has already run onKill, which must not run twice.
    if (killed) return;
    MarkKilled();
    if (onKill) onKill();
}

void TweenCore::Complete() {
    if (killed || nested) return;
    if (!started) {
        Start();
        if (killed) return;
    }
    // A tween that loops forever settles at the end of the loop it is in.
    double to = Finite() ? Total() : (std::floor(position / duration) + 1) * duration;
    Goto(to, true);
    if (!killed) Finish();
}

void TweenCore::Kill(bool complete) {
    if (killed || nested) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    if (complete) {
        // Complete ends in Finish, which runs onKill itself.
        Complete();
        return;
    }
    MarkKilled();
    if (onKill) onKill();
}

void TweenCore::KillQuietly() {
    MarkKilled();
}

void TweenCore::ParentGoto(double local, bool forward) {
    if (killed) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    double p = local - delay;
    double total = Total();
    bool reached = p > 0 || (p >= 0 && total <= 0);
    if (!started) {
        if (!reached) return;
        Start();
        if (killed) return;
    }
    double clamped = std::clamp(p, 0.0, total);
    // A zero-length child always clamps to position 0, so the equality test alone would skip it;
    // this lets it fire once per pass.
    bool instantDue = total <= 0 && reached && !completedInSlot_;
    if (clamped == position && !instantDue) return;
    Goto(clamped, forward);
    if (killed) return;
    if (onUpdate) onUpdate();
    if (killed) return;
    // The child isn't marked killed at its end, so a looping sequence can replay it. The flag
    // holds onComplete to one run until the child moves back or is rewound.
    if (forward && clamped >= total && !completedInSlot_) {
        completedInSlot_ = true;
        if (onComplete) onComplete();
    } else if (!forward && clamped < total) {
        completedInSlot_ = false;
    }
}

void TweenCore::Rewind() {
    completedInSlot_ = false;
    if (!started || killed) return;
    if (TargetGone()) {
        KillQuietly();
        return;
    }
    // Goto would show a zero-length tween at its end value, so the start value is applied
    // directly.
    if (Total() <= 0) {
        position = 0;
        ApplyValue(0, Eased(0));
    } else {
        Goto(0, false);
    }
}

}  // namespace ws
