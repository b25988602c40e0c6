#pragma once
// Small numeric helpers over 2D points shared by the cutting, comparison and sanding code.
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace ws::MathExtension {

// `value`'s place between invLerpA and invLerpB (clamped, 0 when they are equal) applied to
// from ... to.
float Map(float from, float to, float invLerpA, float invLerpB, float value);

// Component-wise minimum and maximum; an empty list gives lower = +max float, upper = -max float.
void GetBounds(std::span<const Vector2> points, Vector2& lowerPoint, Vector2& upperPoint);

// Ramer-Douglas-Peucker in place; the first and last points stay.
void Simplify(std::vector<Vector2>& points, float tolerance);

// The open, unhalved cross sum: |Σ cross(p[i], p[i + 1])| for i = 0 ... n - 2, without the pair
// from the last point back to the first. The accuracy scores are built on exactly this quantity,
// so it is not the textbook area; 0 for fewer than 2 points.
float Area(std::span<const Vector2> points);

// Crossing of segments p1-p2 and p3-p4. `p` is where the infinite lines meet (also when false),
// u and v the parameters along each segment. True when both lie in [0, 1]; parallel or degenerate
// segments give false with p = (0, 0) and u = v = 0.
bool SegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& p, float& u, float& v);

// The segment passes strictly closer than `radius` to p.
bool SegmentIntersectCircle(Vector2 segmentStart, Vector2 segmentEnd, Vector2 p, float radius);

inline bool SameSign(float a, float b) {
    return a * b > 0;
}

}  // namespace ws::MathExtension
