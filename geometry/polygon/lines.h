#pragma once
// Straight lines and segments between float points.
#include "engine/math/math.h"

namespace ws {

// The line a·x + b·y + c = 0 through two points, (a, b) its unit normal and `angle` the direction
// from the first point to the second in degrees. Two equal points make no line.
struct Line {
    float a = 0, b = 0, c = 0, angle = 0;

    Line() = default;
    Line(Vector2 p1, Vector2 p2);
    // Unsigned distance to the infinite line.
    float GetDistance(Vector2 p) const;
};

struct Segment {
    Vector2 startPoint{0};
    Vector2 endPoint{0};
    Vector2 delta{0};      // end - start
    Vector2 direction{0};  // unit delta; (0, 0) for a segment of length 0
    float length = 0;

    Segment() = default;
    Segment(Vector2 p1, Vector2 p2);
    // Distance from p to the nearest point of the segment (a point segment is its start).
    float GetDistance(Vector2 p) const;
    float GetDistanceSqr(Vector2 p) const;
};

}  // namespace ws
