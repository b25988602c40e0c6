/*
 * Rounds, steps, smooths and wraps scalars, vectors and angles without keeping any state;
 * SmoothDamp's velocity belongs to the caller and must be passed back on the next call. The angle
 * helpers build on each other: Repeat wraps a difference, DeltaAngle makes it signed, and
 * MoveTowardsAngle and LerpAngle add part of it to the start angle.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace ws {

float RoundHalfToEven(float v) {
    if (!std::isfinite(v)) return v;
    float lower = std::floor(v);
    float diff = v - lower;
    if (diff < 0.5f) return lower;
    if (diff > 0.5f) return lower + 1.0f;
    // Only exact halves get here. 2.5 has lower 2, which is even, and stays 2; -2.5 has lower -3,
    // which is odd, and goes up to -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int RoundToInt(float v) {
    float r = RoundHalfToEven(v);
    if (!(r == r)) return 0;
    // As a float this limit is 2147483648, so the test catches everything too large for an int.
    // Casting such a value would be undefined, hence the clamping at both ends.
    if (r >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (r <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000. The epsilon term is a
    // floor for values near zero, where the relative part would vanish.
    float scale =
        std::max(std::max(std::abs(a), std::abs(b)) * 1e-6f, std::numeric_limits<float>::epsilon() * 8);
    return std::abs(b - a) < scale;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

template <class V>
static V MoveTowardsVector(V current, V target, float maxDistance) {
    V d = target - current;
    float dist = glm::length(d);
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowardsVector(current, target, maxDistance);
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return MoveTowardsVector(current, target, maxDistance);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The result is not wrapped: from 350 towards 10 with maxDelta 15, delta is 20 and the answer
    // is 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Critically damped spring, integrated with the usual polynomial fit of exp(-x).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    // Keeps the real target for the overshoot test, because the speed limit below replaces target
    // with a nearer one.
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = std::clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((original - current > 0.0f) == (result > original)) {
        result = original;
        velocity = deltaTime > 0 ? (result - original) / deltaTime : 0.0f;
    }
    return result;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 original = target;
    Vector3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    float len = glm::length(change);
    // Limits the length rather than each axis, so the direction of travel is unchanged.
    if (len > maxChange) change = change / len * maxChange;
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 result = target + (change + temp) * decay;
    // A positive dot product means the result has passed the target along the line of approach.
    if (glm::dot(original - current, result - original) > 0.0f) {
        result = original;
        velocity = deltaTime > 0 ? (result - original) / deltaTime : Vector3(0);
    }
    return result;
}

float Repeat(float t, float length) {
    if (!(length > 0)) return 0.0f;
    float r = t - std::floor(t / length) * length;
    // Rounding can make r equal to length; clamping to the float just below keeps the upper end
    // excluded. Negative t wraps upwards: -30 with length 360 gives 330.
    return std::clamp(r, 0.0f, std::nextafter(length, 0.0f));
}

float PingPong(float t, float length) {
    if (!(length > 0)) return 0.0f;
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 is one past the turn and comes back as 2.
    return length - std::abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

}  // namespace ws
