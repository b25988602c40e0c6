#pragma once
// An infinite plane: the points p with dot(normal, p) + distance == 0.
#include <cmath>

#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace ws {

struct Plane {
    Vector3 normal{0, 1, 0};  // unit length, or zero for a degenerate plane that nothing hits
    float distance = 0;

    Plane() = default;
    Plane(Vector3 n, float d) : normal(SafeNormalize(n)), distance(d) {}
    Plane(Vector3 n, Vector3 point) : normal(SafeNormalize(n)), distance(-glm::dot(normal, point)) {}
    // Faces the side from which a, b, c are seen clockwise, like a front face.
    Plane(Vector3 a, Vector3 b, Vector3 c) : Plane(glm::cross(b - a, c - a), a) {}

    // Signed: positive on the side the normal faces.
    float GetDistanceToPoint(Vector3 p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    Plane flipped() const { return {-normal, -distance}; }

    // True with `enter` the distance along the ray when the ray meets the plane ahead. A ray along
    // the plane gives false and 0; a plane behind the ray gives false and the negative distance.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = glm::dot(ray.direction, normal);
        float toPlane = -glm::dot(ray.origin, normal) - distance;
        if (std::abs(along) < 1e-7f || !std::isfinite(along) || !std::isfinite(toPlane)) {
            enter = 0;
            return false;
        }
        enter = toPlane / along;
        return enter > 0;
    }

private:
    static Vector3 SafeNormalize(Vector3 v) {
        float len = glm::length(v);
        return len > 1e-12f && std::isfinite(len) ? v / len : Vector3(0);
    }
};

}  // namespace ws
