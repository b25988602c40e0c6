#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

namespace ws {

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // fmod of a tiny negative value rounds up to exactly 360.
    return r >= 360.0f ? 0.0f : r;
}

namespace Quat {

Quaternion AngleAxis(float degrees, Vector3 axis) {
    float len = glm::length(axis);
    if (!(len > 1e-12f)) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quaternion Euler(Vector3 d) {
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion q) {
    // R = Ry * Rx * Rz; read the angles back from its entries (m[col][row] in glm).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float m12 = m[2][1];
    float x = std::asin(glm::clamp(-m12, -1.0f, 1.0f));
    float y, z;
    if (std::abs(m12) < 0.9999995f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z and y turn about the same axis, so put it all in y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Repeat360(x * kRad2Deg), Repeat360(y * kRad2Deg), Repeat360(z * kRad2Deg)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    float len = glm::length(forward);
    if (!(len > 1e-12f)) return Identity();
    Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // `up` is parallel to `forward`: any perpendicular will do.
        r = glm::cross(std::abs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    float d = glm::dot(a, b);
    if (d < 0) {
        b = -b;
        d = -d;
    }
    if (d > 0.9995f) return glm::normalize(glm::mix(a, b, t));
    return glm::slerp(a, b, t);
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    float lf = glm::length(from), lt = glm::length(to);
    if (!(lf > 1e-12f) || !(lt > 1e-12f)) return Identity();
    return glm::rotation(from / lf, to / lt);
}

float Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

}  // namespace Quat
}  // namespace ws
