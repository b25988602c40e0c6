/*
 * Implements the handles that game code uses to configure and control tweens. A handle holds only
 * a weak reference, so each call first locks it; once the tween is gone or killed, setters do
 * nothing and queries give zero or false. Setters return the handle for chaining, and those that
 * would alter timing or values already in use are ignored after the start. The sequence handle
 * adds a check that its core really is a sequence, then forwards to it.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/value_tween.h"

namespace ws {

TweenCore* Tween::Live() const {
    auto c = core_.lock();
    // The manager owns the tween: a live lock means it stays valid for this call.
    return c && !c->killed ? c.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Live()) {
        c->ease = ease;
        // Ease and curve are separate fields, so a curve set earlier is dropped here rather than
        // left beside the new ease.
        c->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (auto* c = Live()) c->curve = std::make_shared<const AnimationCurve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Live(); c && !c->started) c->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* c = Live(); c && !c->started) {
        // Any negative count means endless and is stored as -1; 0 becomes 1, as a tween plays at
        // least once.
        c->loops = count < 0 ? -1 : std::max(1, count);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Live(); c && !c->started) c->relative = relative;
    return *this;
}

// Unlike the delay and loops, this may change while the tween runs.
Tween& Tween::SetUpdate(bool unscaled) {
    if (auto* c = Live()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    return SetTarget(&target, target.lifeToken());
}

// The id is the Transform's own address, while the lifetime is that of its GameObject.
Tween& Tween::SetTarget(const Transform& target) {
    return SetTarget(&target, target.gameObject().lifeToken());
}

// The separate flag records that a target was set, so matching by id never relies on the id alone.
Tween& Tween::SetTarget(const void* id, LifeToken life) {
    if (auto* c = Live()) {
        c->targetId = id;
        c->targetLife = std::move(life);
        c->hasTarget = true;
    }
    return *this;
}

// Tries each supported value type in turn. Sequences and types not listed fall through unchanged,
// so a new value type needs its own branch here.
Tween& Tween::From(bool relative) {
    auto c = core_.lock();
    if (!c || c->killed) return *this;
    // From is a matter of values, so only value tweens have it.
    if (auto* v = dynamic_cast<ValueTween<float>*>(c.get()))
        v->MakeFrom(relative);
    else if (auto* v = dynamic_cast<ValueTween<int>*>(c.get()))
        v->MakeFrom(relative);
    else if (auto* v = dynamic_cast<ValueTween<Vector2>*>(c.get()))
        v->MakeFrom(relative);
    else if (auto* v = dynamic_cast<ValueTween<Vector3>*>(c.get()))
        v->MakeFrom(relative);
    else if (auto* v = dynamic_cast<ValueTween<Vector4>*>(c.get()))
        v->MakeFrom(relative);
    else if (auto* v = dynamic_cast<ValueTween<Quaternion>*>(c.get()))
        v->MakeFrom(relative);
    return *this;
}

// Each of these setters replaces the earlier callback, and works at any time until the tween is
// killed.
Tween& Tween::OnStart(std::function<void()> f) {
    if (auto* c = Live()) c->onStart = std::move(f);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
    if (auto* c = Live()) c->onUpdate = std::move(f);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
    if (auto* c = Live()) c->onStepComplete = std::move(f);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
    if (auto* c = Live()) c->onComplete = std::move(f);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
    if (auto* c = Live()) c->onKill = std::move(f);
    return *this;
}

void Tween::Kill(bool complete) {
    // Hold it: the kill's callbacks may drop the last other reference.
    if (auto c = core_.lock()) c->Kill(complete);
}

void Tween::Complete() {
    if (auto c = core_.lock()) c->Complete();
}

// Ignored for a tween inside a sequence, because the parent sets its position.
void Tween::Pause() {
    if (auto* c = Live(); c && !c->nested) c->playing = false;
}

void Tween::Play() {
    if (auto* c = Live(); c && !c->nested) c->playing = true;
}

bool Tween::IsActive() const {
    auto c = core_.lock();
    return c && c->Active();
}

bool Tween::IsPlaying() const {
    auto c = core_.lock();
    return c && c->Active() && c->playing;
}

float Tween::Elapsed(bool includeLoops) const {
    auto c = core_.lock();
    if (!c || !c->Active()) return 0.0f;
    // A zero duration must leave here, before it reaches fmod as the divisor.
    if (includeLoops || c->duration <= 0) return static_cast<float>(c->position);
    // With duration 2 and a total of 6, position 5 gives 1, but position 6 would wrap to 0; a
    // finished tween reports its full 2 instead.
    if (c->Finite() && c->position >= c->Total()) return c->duration;
    return static_cast<float>(std::fmod(c->position, static_cast<double>(c->duration)));
}

float Tween::Duration(bool includeLoops) const {
    auto c = core_.lock();
    if (!c || !c->Active()) return 0.0f;
    return includeLoops ? static_cast<float>(c->Total()) : c->duration;
}

int Tween::CompletedLoops() const {
    auto c = core_.lock();
    if (!c || !c->Active()) return 0;
    // Without a length, all the loops count as done as soon as the position passes 0.
    if (c->duration <= 0) return c->position > 0 ? c->LoopCount() : 0;
    int k = static_cast<int>(std::floor(c->position / c->duration));
    // Duration 2 at position 5 gives 2 finished loops; the cap keeps the count from exceeding the
    // loops asked for.
    return c->Finite() ? std::min(k, c->LoopCount()) : k;
}

namespace {
// The caller's `hold` keeps the core alive while the raw pointer is in use, so it must outlive
// that pointer.
SequenceCore* AsSequence(const std::weak_ptr<TweenCore>& w, std::shared_ptr<TweenCore>& hold) {
    hold = w.lock();
    return hold && !hold->killed ? dynamic_cast<SequenceCore*>(hold.get()) : nullptr;
}
}  // namespace

TweenSequence& TweenSequence::Append(const Tween& t) {
    std::shared_ptr<TweenCore> hold;
    if (auto* s = AsSequence(core_, hold)) s->Append(t.core());
    return *this;
}

// Starts together with the child placed last: after appending a 2 second tween at 0, a joined one
// also starts at 0 and the next append at 2.
TweenSequence& TweenSequence::Join(const Tween& t) {
    std::shared_ptr<TweenCore> hold;
    if (auto* s = AsSequence(core_, hold)) s->Insert(s->lastStart, t.core());
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, const Tween& t) {
    std::shared_ptr<TweenCore> hold;
    if (auto* s = AsSequence(core_, hold)) s->Insert(time, t.core());
    return *this;
}

// Adds no slot, only length. From duration 2, an interval of 1 gives duration 3, so the next
// Append starts at 3 but a Join starts at 2, along with the interval. A negative interval adds
// nothing.
TweenSequence& TweenSequence::AppendInterval(float seconds) {
    std::shared_ptr<TweenCore> hold;
    if (auto* s = AsSequence(core_, hold); s && !s->started) {
        s->lastStart = s->duration;
        s->duration += std::max(0.0f, seconds);
    }
    return *this;
}

// The callback becomes the last placed child, so a Join after it starts at the callback's time.
TweenSequence& TweenSequence::AppendCallback(std::function<void()> f) {
    std::shared_ptr<TweenCore> hold;
    if (auto* s = AsSequence(core_, hold)) s->InsertCallback(s->duration, std::move(f));
    return *this;
}

// A time beyond the current end lengthens the sequence to reach it; a negative time becomes 0.
TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> f) {
    std::shared_ptr<TweenCore> hold;
    if (auto* s = AsSequence(core_, hold)) s->InsertCallback(time, std::move(f));
    return *this;
}

}  // namespace ws
