#pragma once
// Handles to running tweens. A handle holds the tween weakly: once the tween has completed or been
// killed, every call on the handle does nothing and the queries report an inactive tween, so game
// code may keep handles around without checking them first.
//
// Settings (ease, delay, loops, relative, update mode, target, From) take effect when the tween
// starts, that is on its first update after the delay; set them right after creating it. A tween
// placed in a sequence is driven by the sequence: Kill/Complete/Pause/Play on it do nothing.
#include <functional>
#include <memory>

#include "engine/math/curve.h"
#include "engine/tween/tween_core.h"

namespace ws {

class Transform;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

    Tween& SetEase(Ease ease);
    Tween& SetEase(AnimationCurve curve);  // evaluated over 0..1
    Tween& SetDelay(float seconds);
    // `count` -1 loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the value the tween starts at.
    Tween& SetRelative(bool relative = true);
    // With `unscaled`, the tween runs in real time and ignores the time scale (pause menus).
    Tween& SetUpdate(bool unscaled);
    // Tweens on a target stop, silently and without touching it, once the target is freed; and
    // Tweens::Kill(target) finds them.
    Tween& SetTarget(const Object& target);
    Tween& SetTarget(const Transform& target);
    Tween& SetTarget(const void* id, LifeToken life);
    // Swaps the ends: the target jumps to the given value now and tweens back to where it was.
    // With `relative`, the given value is an offset from where it is.
    Tween& From(bool relative = false);

    Tween& OnStart(std::function<void()> f);
    Tween& OnUpdate(std::function<void()> f);
    Tween& OnStepComplete(std::function<void()> f);
    Tween& OnComplete(std::function<void()> f);
    Tween& OnKill(std::function<void()> f);

    // With `complete`, jumps to the end first (its OnComplete runs), then kills.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;
    bool IsPlaying() const;
    // Seconds played, delay excluded; with `includeLoops`, across all loops so far.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all of them (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    std::shared_ptr<TweenCore> core() const { return core_.lock(); }

protected:
    // Live and not yet gone; null otherwise.
    TweenCore* Live() const;

    std::weak_ptr<TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks that plays as one tween.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // At the current end of the sequence.
    TweenSequence& Append(const Tween& t);
    // At the start of the last tween, interval or callback added.
    TweenSequence& Join(const Tween& t);
    TweenSequence& Insert(float time, const Tween& t);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> f);
    TweenSequence& InsertCallback(float time, std::function<void()> f);
};

}  // namespace ws
