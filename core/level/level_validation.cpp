/*
 * Decides whether an authored outline can be played, returning the first fault as text for the
 * log, or an empty string when there is none. LevelFault starts with ShapeFault, so its later
 * checks can rely on a bounded, non-crossing outline of three or more points. Edges are compared
 * through EdgesMeet, and points are placed by InsideOutline.
 */
#include "core/level/level_validation.h"

#include <algorithm>
#include <cmath>

#include "geometry/polygon/math_extension.h"

namespace ws {

namespace {

std::string Number(size_t i) {
    return std::to_string(i + 1);  // as an author counts points
}

bool EdgesMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    Vector2 at{0};
    float u = 0, v = 0;
    return MathExtension::SegmentIntersection(a, b, c, d, at, u, v);
}

}  // namespace

// Casts a ray towards +x and flips `inside` at each edge crossed. For a square from -1 to 1 and p
// at the origin, only the right edge counts: one flip, inside. The uneven y test skips horizontal
// edges, so the division never meets zero. An empty outline gives false.
bool InsideOutline(const std::vector<Vector2>& outline, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vector2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::string ShapeFault(const std::vector<Vector2>& points) {
    const size_t n = points.size();
    if (n < 3) return "it has " + std::to_string(n) + " points; a shape needs 3 or more";
    if (n > kMaxOutlinePoints)
        return "it has " + std::to_string(n) + " points; an outline may have at most " +
               std::to_string(kMaxOutlinePoints);
    // The first point is compared with the last, so an outline that repeats its first point to
    // close itself is refused.
    for (size_t i = 0; i < n; ++i)
        if (points[i] == points[(i + n - 1) % n])
            return "point " + Number(i) + " repeats the point before it";
    // Edge i runs from point i to point i + 1; neighbours share a point and are not compared.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            // The last edge ends at point 0, where edge 0 starts. With four points only the pairs
            // 0-2 and 1-3 are compared.
            if (i == 0 && j == n - 1) continue;
            if (EdgesMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n]))
                return "the outline crosses itself: the edge from point " + Number(i) +
                       " meets the edge from point " + Number(j);
        }
    return "";
}

std::string LevelFault(const std::vector<Vector2>& points, Vector2 spriteSize, Vector2 center) {
    if (std::string fault = ShapeFault(points); !fault.empty()) return fault;
    // Its larger side sets the shape's scale on the board.
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return "'spriteSize' must be positive";
    // A 0.1 % margin absorbs rounding: a side of 8 allows coordinates up to 4.004.
    const Vector2 half = spriteSize * 0.5f * 1.001f;
    for (size_t i = 0; i < points.size(); ++i)
        if (std::abs(points[i].x) > half.x || std::abs(points[i].y) > half.y)
            return "point " + Number(i) + " lies outside 'spriteSize', so the shape would run off the board";
    if (!InsideOutline(points, center))
        return "'center' lies outside the outline, so the carved piece would not stay";
    // Starting from 0 keeps the entry pointing upwards even when the whole outline lies below the
    // centre. With a highest point at 4 it runs from (0, 0) to (0, 5).
    float top = 0;
    for (const Vector2& p : points) top = std::max(top, p.y);
    const Vector2 entryEnd(0, top + 1);
    for (size_t i = 0, n = points.size(); i < n; ++i)
        if (EdgesMeet(Vector2(0), entryEnd, points[i], points[(i + 1) % n])) return "";
    return "the cutter's entry straight up from the board's centre never meets the outline";
}

}  // namespace ws
