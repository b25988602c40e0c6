/*
 * Builds the outline one convex piece sweeps: SetBasePolygon fixes the winding that
 * BuildClipPolygon's walk relies on, and each build overwrites the path it returned before.
 */
#include "woodturning/chisel/chisel_clip_polygon.h"

#include <algorithm>

#include "geometry/polygon/clipper_extension.h"

namespace ws {

float SignedArea2(std::span<const Vector2> points) {
    float sum = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        // The modulo pairs the last point with the first, closing the outline; a counter-clockwise
        // unit square sums to 2.
        Vector2 a = points[i], b = points[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

void ChiselClipPolygon::SetBasePolygon(std::span<const Vector2> points) {
    basePolygon.assign(points.begin(), points.end());
    if (SignedArea2(basePolygon) < 0) std::reverse(basePolygon.begin(), basePolygon.end());
}

const ClipperLib::Path& ChiselClipPolygon::BuildClipPolygon(Vector2 begin, Vector2 end) {
    using ClipperExtension::ToVector2i;
    clipPolygon.clear();
    const size_t n = basePolygon.size();
    if (n < 3) return clipPolygon;

    // s(i) is the cross product of the motion with the point: the smallest and largest are the
    // points where the outline's sides run parallel to the motion.
    Vector2 u = end - begin;
    size_t a = 0, b = 0;
    float sMin = u.x * basePolygon[0].y - u.y * basePolygon[0].x, sMax = sMin;
    for (size_t i = 1; i < n; ++i) {
        float s = u.x * basePolygon[i].y - u.y * basePolygon[i].x;
        // Without motion each s is 0, so a and b stay 0 and the path gets just two points.
        if (s < sMin) sMin = s, a = i;
        if (s > sMax) sMax = s, b = i;
    }

    // Both tangent points appear twice, at begin and at end, hence n + 2: a unit square listed
    // from (0,0) and moving up has a = 1, b = 0 and yields six.
    clipPolygon.reserve(n + 2);
    clipPolygon.push_back(ToVector2i(begin + basePolygon[a]));
    for (size_t i = a;; i = (i + 1) % n) {
        clipPolygon.push_back(ToVector2i(end + basePolygon[i]));
        // Tested after the push, so b is included even when the walk wraps past index 0.
        if (i == b) break;
    }
    for (size_t i = b; i != a; i = (i + 1) % n) clipPolygon.push_back(ToVector2i(begin + basePolygon[i]));
    return clipPolygon;
}

}  // namespace ws
