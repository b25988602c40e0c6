#include "carving/board/face_triangulation.h"

#include <algorithm>

#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/triangle.h"

namespace ws {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;

namespace {

// 128-bit products: board coordinates times 1,000,000 squared stay far inside 64 bits, but a
// cross product of two differences need not.
__extension__ typedef __int128 Wide;

int Side(const IntPoint& a, const IntPoint& b, const IntPoint& p) {
    Wide cross = Wide(b.X - a.X) * Wide(p.Y - a.Y) - Wide(b.Y - a.Y) * Wide(p.X - a.X);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

bool OnSegment(const IntPoint& a, const IntPoint& b, const IntPoint& p) {
    return Side(a, b, p) == 0 && std::min(a.X, b.X) <= p.X && p.X <= std::max(a.X, b.X) &&
           std::min(a.Y, b.Y) <= p.Y && p.Y <= std::max(a.Y, b.Y);
}

// Whether edge (c, d) blocks the bridge m -> v: it crosses it, or touches it anywhere but at v
// (an edge that ends at v is the ring's own, and one that ends at m is the hole's own).
bool Blocks(const IntPoint& m, const IntPoint& v, const IntPoint& c, const IntPoint& d) {
    bool cShared = c == v || c == m, dShared = d == v || d == m;
    if (cShared && dShared) return false;  // a bridge laid before along the same segment
    int s1 = Side(m, v, c), s2 = Side(m, v, d), s3 = Side(c, d, m), s4 = Side(c, d, v);
    if (s1 * s2 < 0 && s3 * s4 < 0) return true;
    if (!cShared && OnSegment(m, v, c)) return true;
    if (!dShared && OnSegment(m, v, d)) return true;
    return false;
}

bool Clear(const IntPoint& m, const IntPoint& v, const Path& ring) {
    for (size_t i = 0, n = ring.size(); i < n; ++i)
        if (Blocks(m, v, ring[i], ring[(i + 1) % n])) return false;
    return true;
}

size_t RightmostPoint(const Path& path) {
    size_t best = 0;
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i].X > path[best].X || (path[i].X == path[best].X && path[i].Y < path[best].Y)) best = i;
    return best;
}

}  // namespace

Path BridgeHoles(const Path& outer, const std::vector<const Path*>& holes) {
    Path ring = outer;
    std::vector<const Path*> pending;
    for (const Path* hole : holes)
        if (hole->size() >= 3) pending.push_back(hole);
    // Rightmost hole first: its bridge cannot run through a hole not yet joined to its right.
    std::sort(pending.begin(), pending.end(), [](const Path* a, const Path* b) {
        return (*a)[RightmostPoint(*a)].X > (*b)[RightmostPoint(*b)].X;
    });
    std::vector<size_t> order;
    for (size_t h = 0; h < pending.size(); ++h) {
        const Path& hole = *pending[h];
        const size_t mi = RightmostPoint(hole);
        const IntPoint m = hole[mi];
        order.resize(ring.size());
        for (size_t i = 0; i < ring.size(); ++i) order[i] = i;
        auto distance = [&](size_t i) {
            Wide dx = ring[i].X - m.X, dy = ring[i].Y - m.Y;
            return dx * dx + dy * dy;
        };
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return distance(a) < distance(b); });
        size_t chosen = ring.size();
        for (size_t candidate : order) {
            const IntPoint& v = ring[candidate];
            if (!Clear(m, v, ring) || !Clear(m, v, hole)) continue;
            bool free = true;
            for (size_t other = h + 1; other < pending.size() && free; ++other)
                free = Clear(m, v, *pending[other]);
            if (free) {
                chosen = candidate;
                break;
            }
        }
        // No clear bridge (the hole touches its ring): leave the hole out rather than cross edges.
        if (chosen == ring.size()) continue;
        Path merged;
        merged.reserve(ring.size() + hole.size() + 2);
        merged.insert(merged.end(), ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(chosen) + 1);
        for (size_t k = 0; k <= hole.size(); ++k) merged.push_back(hole[(mi + k) % hole.size()]);
        merged.push_back(ring[chosen]);
        merged.insert(merged.end(), ring.begin() + static_cast<std::ptrdiff_t>(chosen) + 1, ring.end());
        ring = std::move(merged);
    }
    return ring;
}

int AppendFace(const Path& outer, const std::vector<const Path*>& holes, std::vector<Vector3>& vertices,
               std::vector<int>& indices) {
    const Path ring = holes.empty() ? Path() : BridgeHoles(outer, holes);
    const Path& face = holes.empty() ? outer : ring;
    const int begin = static_cast<int>(vertices.size());
    // Last to first: the triangulator wants the ring clockwise.
    for (size_t i = face.size(); i-- > 0;) vertices.push_back(ClipperExtension::ToVector3(face[i]));
    const int end = static_cast<int>(vertices.size());
    Triangle::Triangulate(vertices, begin, end, indices);
    return end - begin;
}

}  // namespace ws
