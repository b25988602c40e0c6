/*
 * Measures distances to infinite lines through a unit normal and to bounded segments by
 * projection.
 */
#include "geometry/polygon/lines.h"

#include <cmath>

namespace ws {

// From (0, 0) to (3, 4) the length is 5, so a = -0.8, b = 0.6 and c = 0; the point (5, 0) is then
// 4 away.
Line::Line(Vector2 p1, Vector2 p2) {
    Vector2 d = p2 - p1;
    float length = glm::length(d);
    a = -d.y / length;
    b = d.x / length;
    c = -(a * p1.x + b * p1.y);
    angle = std::atan2(d.y, d.x) * 57.29578f;
}

float Line::GetDistance(Vector2 p) const {
    return std::abs(a * p.x + b * p.y + c);
}

Segment::Segment(Vector2 p1, Vector2 p2) : startPoint(p1), endPoint(p2), delta(p2 - p1) {
    length = glm::length(delta);
    direction = length > 0 ? delta / length : Vector2(0);
}

float Segment::GetDistanceSqr(Vector2 p) const {
    Vector2 w = p - startPoint;
    float c = glm::dot(w, delta);
    // Here p lies behind the start. A zero-length segment also leaves here, before the division by
    // deltaSqr.
    if (c <= 0) return glm::dot(w, w);
    float deltaSqr = glm::dot(delta, delta);
    if (c > deltaSqr) {
        Vector2 e = p - endPoint;
        return glm::dot(e, e);
    }
    // From (0, 0) to (4, 0) with p = (2, 3): c = 8, deltaSqr = 16 and off = (0, 3), giving 9.
    Vector2 off = w - delta * (c / deltaSqr);
    return glm::dot(off, off);
}

float Segment::GetDistance(Vector2 p) const {
    return std::sqrt(GetDistanceSqr(p));
}

}  // namespace ws
