/*
 * Cuts polygon outlines into triangles by clipping ears in the xy plane; z is ignored. Both
 * Triangulate overloads run the same EarClip, which appends indices into the whole vertex span and
 * uses TriangleContainsPoint to reject ears that hold another vertex.
 */
#include "geometry/polygon/triangle.h"

namespace ws::Triangle {

namespace {

float Cross(Vector2 u, Vector2 v) {
    return u.x * v.y - u.y * v.x;
}

Vector2 XY(const Vector3& v) {
    return {v.x, v.y};
}

template <class Index>
void EarClip(std::span<const Vector3> v, int begin, int end, std::vector<Index>& triangles) {
    const int n = end - begin;
    auto emit = [&](int a, int b, int c) {
        triangles.push_back(static_cast<Index>(a));
        triangles.push_back(static_cast<Index>(b));
        triangles.push_back(static_cast<Index>(c));
    };
    if (n < 3 || begin < 0 || end > static_cast<int>(v.size())) return;
    // Three points are emitted in either winding. Larger outlines need to run clockwise, as the
    // ear test below accepts only clockwise or straight corners.
    if (n == 3) {
        emit(begin, begin + 1, begin + 2);
        return;
    }
    std::vector<char> removed(static_cast<size_t>(n), 0);
    auto isRemoved = [&](int i) { return removed[static_cast<size_t>(i - begin)] != 0; };
    auto next = [&](int i) {
        for (int step = 0; step < n; ++step) {
            i = i + 1 == end ? begin : i + 1;
            if (!isRemoved(i)) break;
        }
        return i;
    };

    int a = begin, b = begin + 1, c = begin + 2, remaining = n;
    // The limit ends the walk on outlines that run out of ears; triangles found so far stay in the
    // list.
    for (int pass = 0; pass <= 5 * n; ++pass) {
        Vector2 pa = XY(v[static_cast<size_t>(a)]), pb = XY(v[static_cast<size_t>(b)]),
                pc = XY(v[static_cast<size_t>(c)]);
        bool ear = Cross(pb - pa, pc - pa) <= 0;
        for (int k = begin; ear && k < end; ++k) {
            if (k == a || k == b || k == c || isRemoved(k)) continue;
            if (TriangleContainsPoint(pa, pb, pc, XY(v[static_cast<size_t>(k)]))) ear = false;
        }
        if (ear) {
            emit(a, b, c);
            if (remaining == 3) return;
            removed[static_cast<size_t>(b - begin)] = 1;
            --remaining;
            // a stays put while the cut corner drops out of the walk. A clockwise square 0 ... 3
            // gives (0, 1, 2), then (0, 2, 3).
            b = c;
        } else {
            a = b;
            b = c;
        }
        c = next(c);
    }
}

}  // namespace

void Triangulate(std::span<const Vector3> vertices, int begin, int end, std::vector<int>& triangles) {
    EarClip(vertices, begin, end, triangles);
}

void Triangulate(std::span<const Vector3> vertices, int begin, int end, std::vector<uint32_t>& triangles) {
    EarClip(vertices, begin, end, triangles);
}

bool TriangleContainsPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    // Agreeing signs make either winding work. A point on an edge counts as outside, so a vertex
    // that merely touches an ear does not block it.
    return (d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0);
}

bool TriangleIsClockwise(Vector2 a, Vector2 b, Vector2 c) {
    // A triangle of no area counts as clockwise too, matching the ear test in EarClip.
    return Cross(b - a, c - a) <= 0;
}

}  // namespace ws::Triangle
