#pragma once
// Starting and killing tweens. A tween starts moving on the frame it is made (in the tween pass
// after Update) and, unless told otherwise, eases with kDefaultEase.
//
//   Tweens::Move(chisel.transform(), parking, 0.4f).SetEase(Ease::InOutSine).OnComplete(...);
//   Tweens::To<float>(world, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f);
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tween.h"

namespace ws {

class Component;
class GameObject;

template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Quaternion>;

namespace Tweens {

// Tweens whatever the getter and setter reach (Vector4 doubles as Color; quaternions slerp).
template <Tweenable T>
Tween To(World& world, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T endValue, float duration) {
    return world.Get<TweenManager>().Add(
        std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
}

TweenSequence NewSequence(World& world);

// --- transforms (each sets the transform as the tween's target)
Tween Move(Transform& t, Vector3 to, float duration);
Tween LocalMove(Transform& t, Vector3 to, float duration);
// One world axis (0 = x, 1 = y, 2 = z), the others left free for other tweens.
Tween MoveAxis(Transform& t, int axis, float to, float duration);
Tween LocalMoveAxis(Transform& t, int axis, float to, float duration);
inline Tween MoveX(Transform& t, float to, float d) {
    return MoveAxis(t, 0, to, d);
}
inline Tween MoveY(Transform& t, float to, float d) {
    return MoveAxis(t, 1, to, d);
}
inline Tween MoveZ(Transform& t, float to, float d) {
    return MoveAxis(t, 2, to, d);
}
inline Tween LocalMoveX(Transform& t, float to, float d) {
    return LocalMoveAxis(t, 0, to, d);
}
inline Tween LocalMoveY(Transform& t, float to, float d) {
    return LocalMoveAxis(t, 1, to, d);
}
inline Tween LocalMoveZ(Transform& t, float to, float d) {
    return LocalMoveAxis(t, 2, to, d);
}
// To an orientation given as Euler degrees, the short way round.
Tween Rotate(Transform& t, Vector3 eulerTo, float duration);
Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration);
// Turns by Euler degrees from wherever it is when the tween starts; 360 makes a full turn.
// World space turns about the world axes, Self about the transform's own.
Tween RotateBy(Transform& t, Vector3 eulerBy, float duration, Space space = Space::Self);
Tween Scale(Transform& t, Vector3 to, float duration);
Tween Scale(Transform& t, float to, float duration);
// Kicks the local position (or scale) by `strength` and springs back with `vibrato` swings,
// ending exactly where it started.
Tween PunchPosition(Transform& t, Vector3 strength, float duration, int vibrato = 10);
Tween PunchScale(Transform& t, Vector3 strength, float duration, int vibrato = 10);

// --- killing by target; returns how many tweens were killed
int Kill(World& world, const void* targetId, bool complete = false);
int Kill(Transform& target, bool complete = false);
int Kill(GameObject& target, bool complete = false);
int Kill(Component& target, bool complete = false);
int KillAll(World& world, bool complete = false);

}  // namespace Tweens
}  // namespace ws
