#pragma once
// Vectors, rotations, rects and bounds in the game's convention: a left-handed world with x right,
// y up and z forward; Euler angles in degrees applied about z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;
// Linear RGBA, each channel 0..1.
using Color = glm::vec4;

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

namespace Colors {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
}  // namespace Colors

namespace Quat {
inline Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}
// Rotation of `degrees` about `axis` (need not be normalised; a zero axis gives identity).
Quaternion AngleAxis(float degrees, Vector3 axis);
// z first, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
// Inverse of Euler, each angle in [0, 360).
Vector3 ToEuler(Quaternion q);
// Rotation that turns +z to `forward` with +y as close to `up` as it can be.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
// Shortest-path spherical interpolation; equal or opposite inputs are safe.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
// Rotation taking direction `from` onto `to`.
Quaternion FromToRotation(Vector3 from, Vector3 to);
// Angle in degrees between two rotations.
float Angle(Quaternion a, Quaternion b);
}  // namespace Quat

// An axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Overlaps(const Rect& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    Bounds() = default;
    Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
    void Encapsulate(Vector3 p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }
    bool Contains(Vector3 p) const {
        Vector3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
};

inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
// Maps an angle to [0, 360).
float Repeat360(float degrees);

}  // namespace ws
