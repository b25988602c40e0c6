/*
 * Builds and turns 2D vectors by angles in radians, and takes or blends the rotation between two
 * quaternions. A quaternion and its negation are the same rotation, so where the short way is
 * wanted a negative dot product flips the first input, which keeps the arc under half a turn.
 */
#include "geometry/polygon/vector_extension.h"

#include <algorithm>
#include <cmath>

namespace ws::VectorExtension {

Vector2 UnitAngle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

Vector2 Rotate(Vector2 v, float angle) {
    return Rotate(v, std::sin(angle), std::cos(angle));
}

}  // namespace ws::VectorExtension

namespace ws::QuaternionExtension {

namespace {
float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}
// Below this sin θ the arc is too short to divide by.
constexpr float kMinSin = 1e-6f;
}  // namespace

Quaternion ShortestRotation(Quaternion a, Quaternion b) {
    if (Dot(a, b) < 0) a = ScalarMultiply(a, -1);
    return b * glm::inverse(a);
}

Quaternion DeltaRotation(Quaternion a, Quaternion b) {
    return b * glm::inverse(a);
}

Quaternion Lerp(Quaternion p, Quaternion q, float t, bool shortWay) {
    if (shortWay && Dot(p, q) < 0) p = ScalarMultiply(p, -1);
    return Add(ScalarMultiply(p, 1 - t), ScalarMultiply(q, t));
}

Quaternion Slerp(Quaternion p, Quaternion q, float t, bool shortWay) {
    float dot = Dot(p, q);
    if (dot < 0 && shortWay) {
        p = ScalarMultiply(p, -1);
        dot = -dot;
    }
    // Rounding can push the dot of two equal unit quaternions just past 1, where acos would give
    // NaN.
    float theta = std::acos(std::clamp(dot, -1.0f, 1.0f));
    float sinTheta = std::sin(theta);
    // Written as a negated comparison so that a NaN sine also ends up here. The flip is already
    // done above, hence false.
    if (!(std::abs(sinTheta) > kMinSin)) return Lerp(p, q, t, false);
    return ScalarMultiply(
        Add(ScalarMultiply(p, std::sin((1 - t) * theta)), ScalarMultiply(q, std::sin(t * theta))),
        1 / sinTheta);
}

}  // namespace ws::QuaternionExtension
