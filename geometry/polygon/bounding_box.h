#pragma once
// An axis-aligned rectangle given by its corners (the sanding area in profile space).
#include "engine/math/math.h"

namespace ws {

struct BoundingBox {
    Vector2 pointA{0};  // minimum corner
    Vector2 pointB{0};  // maximum corner

    // Grows the box p1 ... p2 by `bias` on every side.
    void SetPoints(Vector2 p1, Vector2 p2, float bias) {
        pointA = p1 - Vector2(bias);
        pointB = p2 + Vector2(bias);
    }
    // Strictly inside: a point on the border is outside.
    bool PointInside(Vector2 p) const {
        return p.x > pointA.x && p.x < pointB.x && p.y > pointA.y && p.y < pointB.y;
    }
};

}  // namespace ws
