#pragma once
// The laser mode's name for the game's ear-clipping triangulation (geometry/polygon/triangle.h):
// one implementation, reached from here.
#include <span>
#include <vector>

#include "geometry/polygon/triangle.h"

namespace ws::WoodCNCTriangle {

// Index triples of vertices[begin, end) (x and y), ears of a clockwise outline in its winding.
inline void Triangulate(std::span<const Vector3> vertices, int begin, int end, std::vector<int>& triangles) {
    Triangle::Triangulate(vertices, begin, end, triangles);
}

// Strictly inside: a point on an edge or a corner is not contained.
inline bool TriangleContainsPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return Triangle::TriangleContainsPoint(a, b, c, p);
}

// (b - a) x (c - a) <= 0: collinear counts as clockwise.
inline bool TriangleIsClockwise(Vector2 a, Vector2 b, Vector2 c) {
    return Triangle::TriangleIsClockwise(a, b, c);
}

}  // namespace ws::WoodCNCTriangle
