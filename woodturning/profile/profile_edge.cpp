#include "woodturning/profile/profile_edge.h"

#include <algorithm>
#include <utility>

#include "geometry/polygon/clipper_extension.h"

namespace ws::ProfileEdge {

void SmoothPoints(std::vector<Vector2>& points, std::vector<Vector2>& scratch) {
    const size_t count = points.size();
    if (count < 3) return;
    scratch.clear();
    scratch.reserve(count * 4);
    scratch.push_back(points[0]);
    for (size_t i = 1; i + 1 < count; ++i) {
        const Vector2 c = points[i];
        float lp = 0, ln = 0;
        Vector2 dp = ClipperExtension::Normalize(points[i - 1] - c, lp);
        Vector2 dn = ClipperExtension::Normalize(points[i + 1] - c, ln);
        // Towards the previous corner: half the segment until it is 4K long, K beyond. Not
        // min(lp / 2, K) like the other side; the targets' shapes were drawn against this.
        float sp = lp / 4 > kCornerSize ? kCornerSize : lp / 2;
        float sn = std::min(ln / 2, kCornerSize);
        Vector2 a = c + dp * sp;
        Vector2 b = c + dn * sn;
        scratch.push_back(a);
        for (float t : {1.0f / 3.0f, 2.0f / 3.0f}) {
            float s = 1 - t;
            scratch.push_back(s * s * a + 2 * t * s * c + t * t * b);
        }
        if (ln / 2 > kCornerSize) scratch.push_back(b);
    }
    scratch.push_back(points[count - 1]);
    std::swap(points, scratch);
}

}  // namespace ws::ProfileEdge
