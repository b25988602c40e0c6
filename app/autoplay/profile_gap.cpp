#include "app/autoplay/profile_gap.h"

#include <algorithm>
#include <cmath>

namespace ws {

namespace {

// The outermost radius of the polyline at `x` (a cut profile may fold back on itself), or 0.
float RadiusAt(const std::vector<Vector2>& line, float x) {
    float r = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const Vector2 a = line[i - 1], b = line[i];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
        const float span = b.x - a.x;
        // A step straight across the axis stands for its higher end.
        r = std::max(r, std::abs(span) > 1e-6f ? a.y + (b.y - a.y) * (x - a.x) / span : std::max(a.y, b.y));
    }
    return r;
}

}  // namespace

ProfileGap MeasureProfileGap(const std::vector<Vector2>& turned, const std::vector<Vector2>& target, int samples) {
    ProfileGap gap;
    if (target.size() < 2 || samples < 1) return gap;
    const auto [lo, hi] = std::minmax_element(target.begin(), target.end(),
                                              [](Vector2 a, Vector2 b) { return a.x < b.x; });
    const float from = lo->x, to = hi->x;
    if (!(to > from)) return gap;
    for (int i = 0; i < samples; ++i) {
        const float x = from + (to - from) * (i + 0.5f) / samples;
        const float d = std::abs(RadiusAt(turned, x) - RadiusAt(target, x));
        gap.mean += d;
        gap.max = std::max(gap.max, d);
    }
    gap.mean /= samples;
    return gap;
}

}  // namespace ws
