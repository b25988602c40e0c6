/*
 * Builds ready-made transform tweens and kills tweens by target. The transform builders wrap a
 * getter and a setter around a raw Transform pointer and go through OnTransform, which adds the
 * tween to the transform's own world and sets the transform as its target. That target must stay
 * set: its life check is what stops the tween from calling the lambdas once the transform is
 * freed. Turns and punches use OffsetTween, which animates an offset from the starting pose.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/world.h"

namespace ws::Tweens {

namespace {

World& WorldOf(Transform& t) {
    return t.gameObject().world();
}

template <class T>
Tween OnTransform(Transform& t, std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return To<T>(WorldOf(t), std::move(get), std::move(set), end, duration).SetTarget(t);
}

// Motion the tween drives as an offset from the start (RotateBy, punches): the getter is read once
// when the tween starts and records where the transform was.
template <class Start, class Apply>
Tween OffsetTween(Transform& t, Vector3 end, float duration, Start readStart, Apply apply) {
    // The getter writes the starting pose and the setter reads it, from two separately stored
    // lambdas, so both share one heap slot. The getter returns zero, which makes the tweened value
    // run from 0 to `end`, and `apply` rebuilds the pose from the recorded start at each step, so
    // rounding does not build up.
    auto start = std::make_shared<decltype(readStart())>();
    Transform* tr = &t;
    return OnTransform<Vector3>(
        t,
        [start, readStart] {
            *start = readStart();
            return Vector3(0);
        },
        [tr, start, apply](Vector3 v) { apply(*tr, *start, v); }, end, duration);
}

}  // namespace

TweenSequence NewSequence(World& world) {
    return world.Get<TweenManager>().AddSequence();
}

Tween Move(Transform& t, Vector3 to, float duration) {
    Transform* tr = &t;
    return OnTransform<Vector3>(
        t, [tr] { return tr->position(); }, [tr](Vector3 p) { tr->SetPosition(p); }, to, duration);
}

Tween LocalMove(Transform& t, Vector3 to, float duration) {
    Transform* tr = &t;
    return OnTransform<Vector3>(
        t, [tr] { return tr->localPosition(); }, [tr](Vector3 p) { tr->SetLocalPosition(p); }, to, duration);
}

Tween MoveAxis(Transform& t, int axis, float to, float duration) {
    Transform* tr = &t;
    // An axis out of range goes to the nearest valid one, so 5 means z and the indexing below
    // stays in bounds.
    axis = std::clamp(axis, 0, 2);
    return OnTransform<float>(
        t, [tr, axis] { return tr->position()[axis]; },
        [tr, axis](float v) {
            // The whole position is read afresh at each step so that changes made meanwhile to the
            // other two axes are kept.
            Vector3 p = tr->position();
            p[axis] = v;
            tr->SetPosition(p);
        },
        to, duration);
}

Tween LocalMoveAxis(Transform& t, int axis, float to, float duration) {
    Transform* tr = &t;
    axis = std::clamp(axis, 0, 2);
    return OnTransform<float>(
        t, [tr, axis] { return tr->localPosition()[axis]; },
        [tr, axis](float v) {
            // Read afresh as in MoveAxis, but in the parent's space.
            Vector3 p = tr->localPosition();
            p[axis] = v;
            tr->SetLocalPosition(p);
        },
        to, duration);
}

Tween Rotate(Transform& t, Vector3 eulerTo, float duration) {
    Transform* tr = &t;
    // The blend is between quaternions, so only the final orientation counts: from 0 to 270
    // degrees about y, it turns 90 degrees the other way.
    return OnTransform<Quaternion>(
        t, [tr] { return tr->rotation(); }, [tr](Quaternion q) { tr->SetRotation(q); }, Quat::Euler(eulerTo),
        duration);
}

Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration) {
    Transform* tr = &t;
    return OnTransform<Quaternion>(
        t, [tr] { return tr->localRotation(); }, [tr](Quaternion q) { tr->SetLocalRotation(q); },
        Quat::Euler(eulerTo), duration);
}

// The Euler angles themselves are tweened, not the resulting quaternion, so large turns are not
// shortened: 360 about y with a linear ease stands at 180 halfway through.
Tween RotateBy(Transform& t, Vector3 eulerBy, float duration, Space space) {
    if (space == Space::World) {
        // The turn multiplies on the left of the world rotation, which applies it about the world
        // axes.
        return OffsetTween(
            t, eulerBy, duration, [tr = &t] { return tr->rotation(); },
            [](Transform& tr, Quaternion start, Vector3 v) { tr.SetRotation(Quat::Euler(v) * start); });
    }
    // Multiplying on the right turns about the transform's own axes, and working on the local
    // rotation lets it follow a parent that turns meanwhile.
    return OffsetTween(
        t, eulerBy, duration, [tr = &t] { return tr->localRotation(); },
        [](Transform& tr, Quaternion start, Vector3 v) { tr.SetLocalRotation(start * Quat::Euler(v)); });
}

Tween Scale(Transform& t, Vector3 to, float duration) {
    Transform* tr = &t;
    return OnTransform<Vector3>(
        t, [tr] { return tr->localScale(); }, [tr](Vector3 s) { tr->SetLocalScale(s); }, to, duration);
}

Tween Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3(to), duration);
}

namespace {
// A damped swing over 0..1 that starts and ends at 0, peaking at 1 early on.
float Punch(float t, int vibrato) {
    if (t <= 0 || t >= 1) return 0.0f;
    // At least one swing, since 0 would leave the sine flat and the punch without motion.
    float swings = static_cast<float>(std::max(1, vibrato));
    // Each swing is half a sine wave, on alternating sides, and the second factor fades it out.
    // With vibrato 10, t = 0.05 gives sin(pi/2) * 0.95 = 0.95.
    return std::sin(t * swings * kPi) * (1.0f - t);
}

Tween PunchTween(Transform& t, Vector3 strength, float duration, int vibrato, bool scale) {
    // A linear 0..1 progress; the swing shape comes from Punch.
    auto apply = [strength, vibrato, scale](Transform& tr, Vector3 start, Vector3 v) {
        // Only x of the tweened vector is used, as the progress; the other components just run
        // along with it.
        Vector3 p = start + strength * Punch(v.x, vibrato);
        if (scale)
            tr.SetLocalScale(p);
        else
            tr.SetLocalPosition(p);
    };
    Tween tw = scale ? OffsetTween(
                           t, Vector3(1), duration, [tr = &t] { return tr->localScale(); }, apply)
                     : OffsetTween(
                           t, Vector3(1), duration, [tr = &t] { return tr->localPosition(); }, apply);
    // Replaces the default ease, which would bunch the swings together unevenly.
    return tw.SetEase(Ease::Linear);
}
}  // namespace

Tween PunchPosition(Transform& t, Vector3 strength, float duration, int vibrato) {
    return PunchTween(t, strength, duration, vibrato, false);
}

Tween PunchScale(Transform& t, Vector3 strength, float duration, int vibrato) {
    return PunchTween(t, strength, duration, vibrato, true);
}

int Kill(World& world, const void* targetId, bool complete) {
    auto* m = world.TryGet<TweenManager>();
    // Without a TweenManager the world has no tweens to kill, so the count is 0.
    return m ? m->Kill(targetId, complete) : 0;
}
int Kill(Transform& target, bool complete) {
    // The transform's address is the id, so tweens that target its children are not matched.
    return Kill(WorldOf(target), &target, complete);
}
int Kill(GameObject& target, bool complete) {
    return Kill(target.world(), &target, complete);
}
int Kill(Component& target, bool complete) {
    return Kill(target.world(), &target, complete);
}
int KillAll(World& world, bool complete) {
    auto* m = world.TryGet<TweenManager>();
    return m ? m->KillAll(complete) : 0;
}

}  // namespace ws::Tweens
