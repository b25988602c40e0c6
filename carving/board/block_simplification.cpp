/*
 * Thins one block polygon and splits its outline into wall polylines. Execute first has the
 * recursive RamerDouglasPeucker mark the points that can go, with PointNotLieOnEdges vetoing those
 * near a border. It then gives each remaining point its border bits through GetMask and breaks the
 * wall wherever two consecutive points share a bit. Epsilon and both bounds are in Clipper's
 * integer units and must be set for the block before Execute runs.
 */
#include "carving/board/block_simplification.h"

#include "geometry/polygon/clipper_extension.h"

namespace ws {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;

// 50 percent of a block of size 1 gives 500,000 units. A zero, negative or non-finite product
// gives 0, which makes Execute skip the thinning.
cInt BlockSimplification::EpsilonFor(float simplifyEpsilonPercent, float blockSize) {
    float epsilon = simplifyEpsilonPercent / 100.0f * blockSize * ClipperExtension::float2int64;
    return std::isfinite(epsilon) && epsilon > 0 ? static_cast<cInt>(epsilon) : 0;
}

// A corner carries two bits: the lower left one gives 1 | 4 = 5.
int BlockSimplification::GetMask(const IntPoint& p) const {
    int mask = 0;
    if (p.X == currentLowerPoint.X) mask |= kBorderLeft;
    if (p.X == currentUpperPoint.X) mask |= kBorderRight;
    if (p.Y == currentLowerPoint.Y) mask |= kBorderDown;
    if (p.Y == currentUpperPoint.Y) mask |= kBorderUp;
    return mask;
}

// In integers, a remainder of at least 1 means strictly more than epsilon: with bounds 0 and 100
// and epsilon 10, coordinates 11 to 89 pass.
bool BlockSimplification::PointNotLieOnEdges(const IntPoint& p) const {
    return p.X - currentLowerPoint.X - epsilon >= 1 && p.Y - currentLowerPoint.Y - epsilon >= 1 &&
           currentUpperPoint.X - (epsilon + p.X) >= 1 && currentUpperPoint.Y - (epsilon + p.Y) >= 1;
}

void BlockSimplification::RamerDouglasPeucker(const Path& inPolygon, std::vector<char>& mask, int a, int b,
                                              int& removeCount) const {
    if (b - a < 2) return;
    const IntPoint& pa = inPolygon[static_cast<size_t>(a)];
    const IntPoint& pb = inPolygon[static_cast<size_t>(b)];
    // Equal ends have no line between them: measure from the point instead.
    bool degenerate = pa == pb;
    ClipperExtension::IntLine line =
        degenerate ? ClipperExtension::IntLine() : ClipperExtension::IntLine(pa, pb);
    float farthest = 0;
    int k = a;
    for (int i = a + 1; i < b; ++i) {
        const IntPoint& p = inPolygon[static_cast<size_t>(i)];
        float distance = degenerate
                             ? std::hypot(static_cast<float>(p.X - pa.X), static_cast<float>(p.Y - pa.Y))
                             : line.GetDistance(p);
        if (distance > farthest) {
            farthest = distance;
            k = i;
        }
    }
    // The farthest point is beyond the tolerance, so it stays and becomes an end of both halves.
    // Marking touches only points strictly between two ends, so the polygon's first and last
    // points survive too.
    if (k != a && farthest > static_cast<float>(epsilon)) {
        RamerDouglasPeucker(inPolygon, mask, a, k, removeCount);
        RamerDouglasPeucker(inPolygon, mask, k, b, removeCount);
        return;
    }
    for (int i = a + 1; i < b; ++i) {
        if (!PointNotLieOnEdges(inPolygon[static_cast<size_t>(i)])) continue;
        mask[static_cast<size_t>(i)] = 1;
        ++removeCount;
    }
}

// The input and `out` must be different objects, because `out` is cleared before the input is
// read.
bool BlockSimplification::Execute(const Path& inPolygon, Path& out, std::vector<WallPolyline>& outEdges,
                                  int& finalEdgeMask) const {
    finalEdgeMask = 0;
    out.clear();
    const int n = static_cast<int>(inPolygon.size());
    if (n < 2) return false;

    std::vector<char> removed(static_cast<size_t>(n), 0);
    int removeCount = 0;
    if (epsilon >= 1) RamerDouglasPeucker(inPolygon, removed, 0, n - 1, removeCount);

    out.reserve(static_cast<size_t>(n - removeCount));
    std::vector<int> bits;
    bits.reserve(static_cast<size_t>(n - removeCount));
    for (int i = 0; i < n; ++i) {
        if (removed[static_cast<size_t>(i)]) continue;
        out.push_back(inPolygon[static_cast<size_t>(i)]);
        bits.push_back(GetMask(out.back()));
        finalEdgeMask |= bits.back();
    }

    // A segment whose two ends share a border bit lies on a block border: no wall there.
    const size_t m = out.size();
    WallPolyline current;
    auto close = [&] {
        // A single point makes no segment and is dropped. The clear() also puts the moved-from
        // vector back into a known state.
        if (current.size() >= 2) outEdges.push_back(std::move(current));
        current.clear();
    };
    // The corners of an uncut inner block carry bits 9, 5, 6 and 10; each consecutive pair shares
    // one, so no wall comes out.
    for (size_t i = 0; i < m; ++i) {
        if ((bits[(i + m - 1) % m] & bits[i]) != 0) close();
        current.push_back(ClipperExtension::ToVector2(out[i]));
    }
    // The closing segment, from the last point to the first. Without any border segment the result
    // is one polyline ending where it began; otherwise a wall running through out[0] becomes two
    // polylines that meet there.
    if ((bits[m - 1] & bits[0]) != 0) close();
    current.push_back(ClipperExtension::ToVector2(out[0]));
    close();
    return true;
}

}  // namespace ws
