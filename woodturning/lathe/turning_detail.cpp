#include "woodturning/lathe/turning_detail.h"

#include <algorithm>
#include <cmath>

namespace ws {

TurningDetail TurningDetail::ForScreen(float pixelsPerUnit, float radius, int maxSegments) {
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return Full(maxSegments);
    TurningDetail detail;
    detail.ringSpacing = kRingPixels / pixelsPerUnit;
    detail.bendSpacing = kBendPixels / pixelsPerUnit;
    // A polygon of n sides falls r (1 - cos(pi / n)) inside its circle at the middle of a side.
    const float radiusPixels = std::abs(radius) * pixelsPerUnit;
    int segments = maxSegments;
    if (radiusPixels > kRimPixels) {
        const float halfAngle = std::acos(1 - kRimPixels / radiusPixels);
        segments = static_cast<int>(std::ceil(kPi / halfAngle));
    }
    detail.segments = std::clamp(segments, std::min(kMinSegments, maxSegments), maxSegments);
    return detail;
}

namespace {

// The square of a grid of `size` that holds `p`.
glm::ivec2 Cell(Vector2 p, float size) {
    return glm::ivec2(glm::floor(p / size));
}

}  // namespace

void SelectRings(std::span<const Vector2> edge, const TurningDetail& detail, std::vector<Vector2>& rings) {
    rings.clear();
    const size_t m = edge.size();
    if (detail.ringSpacing <= 0 || m < 3) {
        rings.assign(edge.begin(), edge.end());
        return;
    }
    // Each point is judged by itself and its neighbours alone, never by the ring before it, so a
    // cut changes the choice only around the points it moved and a rebuild keeps the rest.
    const float bendCos = std::cos(TurningDetail::kBendDegrees * kDeg2Rad);
    rings.push_back(edge[0]);
    for (size_t k = 1; k + 1 < m; ++k) {
        const Vector2 p = edge[k], before = edge[k - 1];
        bool ring = Cell(p, detail.ringSpacing) != Cell(before, detail.ringSpacing);
        if (!ring && Cell(p, detail.bendSpacing) != Cell(before, detail.bendSpacing)) {
            const Vector2 in = p - before, out = edge[k + 1] - p;
            const float lengths = glm::length(in) * glm::length(out);
            ring = lengths > 0 && glm::dot(in, out) < bendCos * lengths;
        }
        if (ring) rings.push_back(p);
    }
    rings.push_back(edge[m - 1]);
}

}  // namespace ws
