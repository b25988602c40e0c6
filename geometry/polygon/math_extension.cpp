/*
 * Stateless helpers that remap values, measure point lists and test segments for crossings and
 * closeness.
 */
#include "geometry/polygon/math_extension.h"

#include <cmath>

#include "engine/math/simplify.h"
#include "geometry/polygon/lines.h"

namespace ws::MathExtension {

float Map(float from, float to, float invLerpA, float invLerpB, float value) {
    // Map(10, 20, 0, 4, 1) has t = 0.25 and gives 12.5. The equality test prevents a division by
    // zero.
    float t = invLerpA == invLerpB ? 0.0f : Clamp01((value - invLerpA) / (invLerpB - invLerpA));
    return from + (to - from) * t;
}

void GetBounds(std::span<const Vector2> points, Vector2& lowerPoint, Vector2& upperPoint) {
    lowerPoint = Vector2(3.4028235e38f);
    upperPoint = Vector2(-3.4028235e38f);
    for (Vector2 p : points) {
        lowerPoint = glm::min(lowerPoint, p);
        upperPoint = glm::max(upperPoint, p);
    }
}

void Simplify(std::vector<Vector2>& points, float tolerance) {
    // The ws:: is needed: the bare name would find this function and recurse.
    points = ws::Simplify(points, tolerance);
}

float Area(std::span<const Vector2> points) {
    float sum = 0;
    // The corners (0, 0), (1, 0), (1, 1), (0, 1) give 0 + 1 + 1 = 2, twice the square's area. With
    // the closing pair left out, the result can change when the points are moved.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        sum += points[i].x * points[i + 1].y - points[i].y * points[i + 1].x;
    return std::abs(sum);
}

bool SegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& p, float& u, float& v) {
    float d = (p2.y - p1.y) * (p4.x - p3.x) - (p2.x - p1.x) * (p4.y - p3.y);
    if (d == 0) {
        p = Vector2(0);
        u = v = 0;
        return false;
    }
    // (0, 0)-(2, 2) against (0, 2)-(2, 0): d = 8, u = v = 0.5 and p = (1, 1).
    u = ((p3.y - p1.y) * (p4.x - p3.x) - (p3.x - p1.x) * (p4.y - p3.y)) / d;
    v = ((p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x)) / d;
    p = p2 * u + p1 * (1 - u);
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

bool SegmentIntersectCircle(Vector2 segmentStart, Vector2 segmentEnd, Vector2 p, float radius) {
    return Segment(segmentStart, segmentEnd).GetDistanceSqr(p) < radius * radius;
}

}  // namespace ws::MathExtension
