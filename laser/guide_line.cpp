/*
 * Offsets a closed outline to one side and finds the nearest point on an open polyline. Both work
 * on plain point lists and keep no state.
 */
#include "laser/guide_line.h"

#include <algorithm>
#include <limits>

#include "geometry/polygon/clipper_extension.h"

namespace ws {

namespace {

Vector2 Unit(Vector2 v) {
    float length = 0;
    return ClipperExtension::Normalize(v, length);
}

}  // namespace

std::vector<Vector2> CalculateExternalLine(const std::vector<Vector2>& points, float bias, int pointsLoop) {
    // With 5 points and pointsLoop 1, count is 4: point 0 looks back to point 3, and point 3 looks
    // on to point 0.
    const int count = static_cast<int>(points.size()) - pointsLoop;
    std::vector<Vector2> out;
    if (count <= 0) return out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Vector2 prev = points[static_cast<size_t>((i - 1 + count) % count)];
        const Vector2 cur = points[static_cast<size_t>(i)];
        const Vector2 next = points[static_cast<size_t>((i + 1) % count)];
        // Each edge is normalised before adding, so a long edge does not outweigh a short one. The
        // corner itself moves by bias, so at a right angle the edges shift by only about 0.71 of
        // it.
        const Vector2 t = Unit(Unit(cur - prev) + Unit(next - cur));
        out.push_back(cur + bias * Vector2(-t.y, t.x));
    }
    return out;
}

Vector2 ClosestPointOnPolyline(const std::vector<Vector2>& points, Vector2 p) {
    if (points.empty()) return p;
    Vector2 best = points[0];
    float bestDistance = glm::dot(p - best, p - best);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector2 a = points[i - 1], ab = points[i] - a;
        const float lengthSq = glm::dot(ab, ab);
        // Clamping keeps q on the segment: for a (0, 0), b (4, 0) and p (6, 1), 24 / 16 = 1.5
        // becomes 1, the end b. A zero-length segment uses its start.
        const float t = lengthSq > 0 ? std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
        const Vector2 q = a + t * ab;
        const float distance = glm::dot(p - q, p - q);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = q;
        }
    }
    return best;
}

}  // namespace ws
