/*
 * Thins a polyline by splitting it at the point farthest from the current segment until no point
 * between the ends is beyond the tolerance. SimplifyIndices does the work on index ranges and
 * Simplify copies the chosen points.
 */
#include "engine/math/simplify.h"

#include <algorithm>
#include <utility>

namespace ws {

namespace {
// Distance from p to the segment ab; a segment of zero length (duplicate or closed ends) is a point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    if (len2 <= 0.0f) return glm::length(p - a);
    // Clamping measures to the nearer end when p projects beyond the segment: (5, 0) is 3 away
    // from the segment (0, 0) to (2, 0), though it lies on the same line.
    float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}
}  // namespace

std::vector<int> SimplifyIndices(const std::vector<Vector2>& points, float tolerance) {
    int n = static_cast<int>(points.size());
    std::vector<int> out;
    if (n < 3) {
        for (int i = 0; i < n; ++i) out.push_back(i);
        return out;
    }
    std::vector<char> keep(static_cast<size_t>(n), 0);
    keep[0] = keep[static_cast<size_t>(n - 1)] = 1;
    std::vector<std::pair<int, int>> stack{{0, n - 1}};
    while (!stack.empty()) {
        auto [first, last] = stack.back();
        stack.pop_back();
        float farthest = -1.0f;
        int index = -1;
        for (int i = first + 1; i < last; ++i) {
            float d = SegmentDistance(points[static_cast<size_t>(i)], points[static_cast<size_t>(first)],
                                      points[static_cast<size_t>(last)]);
            if (d > farthest) {
                farthest = d;
                index = i;
            }
        }
        // Strictly greater, so with tolerance 0 points exactly on the segment are still dropped.
        // For (0, 0), (1, 2), (2, 0) the middle point is 2 away: tolerance 1 keeps it, 2 drops it.
        // Both halves share the split point, which stays.
        if (index >= 0 && farthest > tolerance) {
            keep[static_cast<size_t>(index)] = 1;
            stack.push_back({first, index});
            stack.push_back({index, last});
        }
    }
    for (int i = 0; i < n; ++i)
        if (keep[static_cast<size_t>(i)]) out.push_back(i);
    return out;
}

std::vector<Vector2> Simplify(const std::vector<Vector2>& points, float tolerance) {
    std::vector<Vector2> out;
    for (int i : SimplifyIndices(points, tolerance)) out.push_back(points[static_cast<size_t>(i)]);
    return out;
}

}  // namespace ws
