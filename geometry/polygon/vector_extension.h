#pragma once
// Mechanical vector and rotation helpers the tools share. Cross(v) turns v a quarter
// counter-clockwise, so a path running towards +x gets normals pointing to +y.
#include "engine/math/math.h"

namespace ws::VectorExtension {

inline Vector2 Cross(Vector2 v) {
    return {-v.y, v.x};
}
inline Vector2 CrossWithNormalization(Vector2 v) {
    float length = glm::length(v);
    return length > 0.00001f ? Cross(v / length) : Vector2(0);
}
inline float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vector2 Cross(Vector2 a, float s) {
    return {-a.y * s, a.x * s};
}
// Returns |v| and makes v a unit vector, or (0, 0) when it is the zero vector.
inline float NormalizeOutLength(Vector2& v) {
    float length = glm::length(v);
    v = length == 0 ? Vector2(0) : v / length;
    return length;
}
// The zero vector stays zero (its length is 0).
inline void NormalizeWithLength(Vector3& v, float& length) {
    length = glm::length(v);
    if (length > 0) v /= length;
}
inline Vector2 LimitLength(Vector2 v, float limit) {
    float length = glm::length(v);
    return length > limit ? v * (limit / length) : v;
}
Vector2 UnitAngle(float angle);
Vector2 Rotate(Vector2 v, float angle);
inline Vector2 Rotate(Vector2 v, float sin, float cos) {
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}
inline Vector2 ToVector2(Vector3 p) {
    return {p.x, p.y};
}
inline Vector3 ToVector3(Vector2 p, float z = 0) {
    return {p.x, p.y, z};
}
inline Vector3 SetX(Vector3 v, float x) {
    v.x = x;
    return v;
}
inline Vector3 SetY(Vector3 v, float y) {
    v.y = y;
    return v;
}
inline Vector3 SetZ(Vector3 v, float z) {
    v.z = z;
    return v;
}

}  // namespace ws::VectorExtension

namespace ws::QuaternionExtension {

// b · a⁻¹, with a flipped first when it lies on the far side of b.
Quaternion ShortestRotation(Quaternion a, Quaternion b);
Quaternion DeltaRotation(Quaternion a, Quaternion b);
// Component-wise blend, not normalised.
Quaternion Lerp(Quaternion p, Quaternion q, float t, bool shortWay);
// Two rotations (nearly) equal have no arc to follow: the blend is then the component-wise one,
// which is p, instead of a division by zero.
Quaternion Slerp(Quaternion p, Quaternion q, float t, bool shortWay);
inline Quaternion ScalarMultiply(Quaternion input, float scalar) {
    return {input.w * scalar, input.x * scalar, input.y * scalar, input.z * scalar};
}
inline Quaternion Add(Quaternion p, Quaternion q) {
    return {p.w + q.w, p.x + q.x, p.y + q.y, p.z + q.z};
}

}  // namespace ws::QuaternionExtension
