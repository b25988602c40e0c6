/*
 * Cleans point lists and cuts outlines into convex pieces. ConvexPieces first turns its copy
 * counter-clockwise, then sends a convex outline to Fan and anything else to EarClipAndMerge, and
 * last drops the slivers. Both cutters and their helpers read a positive cross product as a left
 * turn, so they rely on that winding. Everything works on its arguments alone, with no state kept
 * between calls.
 */
#include "engine/physics/path2d.h"

#include <algorithm>
#include <cmath>

namespace ws::path2d {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
// Positive when the path a, b, c bends left, negative when it bends right and zero when it runs
// straight. For (0,0), (1,0), (1,1) it is 1.
float Turn(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, c - b);
}
bool Finite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Convex at each vertex of a counter-clockwise piece, with a little room for rounding.
bool ConvexAt(const std::vector<Vector2>& piece, size_t i) {
    size_t n = piece.size();
    Vector2 a = piece[(i + n - 1) % n], b = piece[i], c = piece[(i + 1) % n];
    // Dividing the turn by both edge lengths would give the sine of the angle, so scaling the
    // limit by them makes the test independent of the size of the piece. Two equal neighbours give
    // 0 > 0 and fail.
    float scale = glm::length(b - a) * glm::length(c - b);
    return Turn(a, b, c) > 1e-6f * scale;
}

std::vector<std::vector<Vector2>> Fan(const std::vector<Vector2>& poly, int maxVertices) {
    std::vector<std::vector<Vector2>> pieces;
    size_t n = poly.size();
    // With a limit of 8 the step is 6, and 10 vertices give {0,1..7} and {0,7,8,9}: vertex 7 is in
    // both pieces, so they meet along the seam 0-7. The limit must be at least 3, or the step
    // would be zero and the loop below would not end; ConvexPieces clamps it.
    size_t step = static_cast<size_t>(maxVertices) - 2;  // new vertices per piece beyond the hub and seam
    for (size_t first = 1; first + 1 < n; first += step) {
        size_t last = std::min(n - 1, first + step);
        std::vector<Vector2> piece{poly[0]};
        for (size_t i = first; i <= last; ++i) piece.push_back(poly[i]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Works on indices into `poly` rather than on points, so that the merge can recognise a shared
// edge by comparing numbers.
std::vector<std::vector<Vector2>> EarClipAndMerge(const std::vector<Vector2>& poly, int maxVertices) {
    std::vector<size_t> left(poly.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::vector<size_t>> pieces;
    auto ear = [&](size_t k) {
        size_t n = left.size();
        Vector2 a = poly[left[(k + n - 1) % n]], b = poly[left[k]], c = poly[left[(k + 1) % n]];
        // A reflex or flat corner cannot be cut off as a triangle.
        if (Turn(a, b, c) <= 0) return false;
        for (size_t j = 0; j < n; ++j) {
            if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
            Vector2 p = poly[left[j]];
            // Another vertex at the same place as a corner does not block the ear, so an outline
            // that comes back to a point can still be cut.
            if (p != a && p != b && p != c && InTriangle(p, a, b, c)) return false;
        }
        return true;
    };
    while (left.size() > 3) {
        size_t n = left.size();
        size_t k = 0;
        while (k < n && !ear(k)) ++k;
        // Triangles already cut are thrown away too, so a caller gets the whole outline or
        // nothing.
        if (k == n) return {};  // crosses itself
        pieces.push_back({left[(k + n - 1) % n], left[k], left[(k + 1) % n]});
        left.erase(left.begin() + static_cast<long>(k));
    }
    pieces.push_back(left);

    // Merge each triangle into the piece before it when they share an edge and stay convex.
    std::vector<std::vector<size_t>> merged;
    for (auto& tri : pieces) {
        bool joined = false;
        // Only the newest piece is tried. A triangle that cannot join it starts a new piece, which
        // then becomes the one later triangles are tried against.
        if (!merged.empty() && merged.back().size() < static_cast<size_t>(maxVertices)) {
            std::vector<size_t>& cur = merged.back();
            for (size_t e = 0; e < 3 && !joined; ++e) {
                size_t u = tri[e], v = tri[(e + 1) % 3], w = tri[(e + 2) % 3];
                // The piece runs v -> u where the triangle runs u -> v; w goes between them.
                for (size_t i = 0; i < cur.size(); ++i) {
                    if (cur[i] != v || cur[(i + 1) % cur.size()] != u) continue;
                    std::vector<size_t> trial = cur;
                    // With cur {4,0,1} and the triangle {4,1,2}, u is 4, v is 1 and w is 2: the
                    // edge 1 -> 4 closes cur, and inserting 2 after 1 gives {4,0,1,2}.
                    trial.insert(trial.begin() + static_cast<long>(i + 1), w);
                    std::vector<Vector2> pts;
                    for (size_t id : trial) pts.push_back(poly[id]);
                    size_t at = i + 1;
                    // Only the corners at v, w and u change when w goes in; the others keep their
                    // neighbours and need no new test.
                    if (ConvexAt(pts, at - 1) && ConvexAt(pts, at) && ConvexAt(pts, (at + 1) % pts.size())) {
                        cur = std::move(trial);
                        joined = true;
                    }
                    break;
                }
            }
        }
        if (!joined) merged.push_back(tri);
    }
    std::vector<std::vector<Vector2>> out;
    for (auto& piece : merged) {
        std::vector<Vector2> pts;
        for (size_t id : piece) pts.push_back(poly[id]);
        out.push_back(std::move(pts));
    }
    return out;
}

}  // namespace

float SignedArea(std::span<const Vector2> path) {
    float twice = 0;
    // Sums the cross product of each edge's ends, wrapping from the last point to the first. The
    // unit square gives 0 + 1 + 1 + 0 = 2, so an area of 1. An empty path gives 0.
    for (size_t i = 0, n = path.size(); i < n; ++i) twice += Cross(path[i], path[(i + 1) % n]);
    return twice * 0.5f;
}

std::vector<Vector2> Weld(std::span<const Vector2> path, float minDistance, bool closed) {
    std::vector<Vector2> out;
    out.reserve(path.size());
    float min2 = minDistance * minDistance;
    for (Vector2 p : path) {
        if (!Finite(p)) continue;
        // Measured from the last kept point, not the last seen one: with a distance of 1 and
        // points at x = 0, 0.6 and 1.2, the second goes and the third stays.
        Vector2 d = out.empty() ? Vector2(0) : p - out.back();
        if (out.empty() || glm::dot(d, d) > min2) out.push_back(p);
    }
    // A loop, because removing the last point may expose another one that is also too near the
    // first.
    while (closed && out.size() > 1) {
        Vector2 d = out.back() - out.front();
        if (glm::dot(d, d) > min2) break;
        out.pop_back();
    }
    return out;
}

std::vector<Vector2> DropCollinear(std::span<const Vector2> path, float tolerance) {
    std::vector<Vector2> out(path.begin(), path.end());
    bool dropped = true;
    // Dropping a point gives its neighbours a new line to be measured against, so passes repeat
    // until one drops nothing or two points are left.
    while (dropped && out.size() > 2) {
        dropped = false;
        for (size_t i = 0; i < out.size() && out.size() > 2; ++i) {
            size_t n = out.size();
            Vector2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            float len = glm::length(c - a);
            // Distance of b from the line a-c; a folded-back spike (b beyond a or c) goes too.
            bool onLine = len > 0 ? std::abs(Cross(c - a, b - a)) / len <= tolerance : true;
            if (onLine) {
                out.erase(out.begin() + static_cast<long>(i));
                dropped = true;
                // The next point has moved into slot i, so i must be visited again. At i = 0 the
                // unsigned value wraps round and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
    return out;
}

bool IsConvex(std::span<const Vector2> path) {
    size_t n = path.size();
    if (n < 3) return false;
    // Flips the turns of a clockwise path so that one comparison serves both windings.
    float sign = SignedArea(path) < 0 ? -1.0f : 1.0f;
    for (size_t i = 0; i < n; ++i)
        if (sign * Turn(path[(i + n - 1) % n], path[i], path[(i + 1) % n]) <= 0) return false;
    return true;
}

std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> polygon, int maxVertices,
                                               float minArea) {
    maxVertices = std::max(maxVertices, 3);
    std::vector<Vector2> poly(polygon.begin(), polygon.end());
    // Written as "not greater" so that an area that is not a number is refused as well.
    if (poly.size() < 3 || !(std::abs(SignedArea(poly)) > minArea)) return {};
    if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
    std::vector<std::vector<Vector2>> pieces;
    if (IsConvex(poly))
        pieces = poly.size() <= static_cast<size_t>(maxVertices) ? std::vector<std::vector<Vector2>>{poly}
                                                                 : Fan(poly, maxVertices);
    else
        pieces = EarClipAndMerge(poly, maxVertices);
    // Cutting can leave slivers even when the whole outline is large enough, so the result may
    // still be empty.
    std::erase_if(pieces, [&](const std::vector<Vector2>& p) { return !(SignedArea(p) > minArea); });
    return pieces;
}

}  // namespace ws::path2d
