#pragma once
// The timeline every tween shares: delay, loops, ease, callbacks and the target whose death ends
// it. Game code never holds a TweenCore; it holds a Tween handle (tween.h) that the manager's
// shared ownership keeps safe after the tween is gone.
#include <functional>
#include <limits>
#include <memory>

#include "engine/math/curve.h"
#include "engine/object.h"
#include "engine/tween/ease.h"

namespace ws {

enum class LoopType {
    Restart,      // jump back to the start each loop
    Yoyo,         // play forward, then backward
    Incremental,  // each loop carries on from where the last one ended
};

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // --- settings (read when the tween starts, so they can be set right after creation)
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
    bool relative = false;
    bool unscaled = false;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    const void* targetId = nullptr;
    LifeToken targetLife;
    bool hasTarget = false;

    // --- state
    bool killed = false;
    bool playing = true;
    bool started = false;
    bool nested = false;  // owned by a sequence, which drives it
    float delayElapsed = 0;
    double position = 0;  // seconds into the loops, delay excluded

    bool Finite() const { return loops >= 0 || duration <= 0; }
    int LoopCount() const { return loops < 0 ? (duration > 0 ? -1 : 1) : (loops < 1 ? 1 : loops); }
    double Total() const {
        return Finite() ? static_cast<double>(duration) * LoopCount()
                        : std::numeric_limits<double>::infinity();
    }
    bool TargetGone() const { return hasTarget && targetLife.expired(); }
    bool Active() const { return !killed && !TargetGone(); }

    // One frame of a free-standing tween.
    void Advance(float dt);
    void Complete();
    void Kill(bool complete);
    // Ends without a callback: the target is gone, so nothing may touch it.
    void KillQuietly();

    // Driven by a parent sequence at `local` seconds from the child's slot start.
    void ParentGoto(double local, bool forward);
    // Back to the start value, for a sequence that restarts its loop.
    virtual void Rewind();
    double Span() const { return delay + Total(); }

    // Reads start values from the target; called once, when the delay is over.
    virtual void Startup() = 0;
    // Moves to `to` seconds into the loops; with `callbacks`, each loop passed ends exactly and
    // reports OnStepComplete first.
    virtual void Goto(double to, bool callbacks);
    // Sets the target for loop `loop` at eased progress `e`.
    virtual void ApplyValue(int loop, float e) = 0;
    virtual void MarkKilled() { killed = true; }
    virtual void KillChildrenOf(const void* /*id*/) {}

protected:
    void Start();
    void Finish();
    void ApplyLoop(int loop, float t);
    float Eased(float t) const;

    bool completedInSlot_ = false;  // as a sequence's child: reached its end in this loop
};

}  // namespace ws
