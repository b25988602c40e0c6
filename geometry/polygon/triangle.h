#pragma once
// Ear-clipping triangulation of simple polygons, and the two triangle tests it is built on.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace ws::Triangle {

// Triangulates vertices[begin] ... vertices[end - 1] (x and y; z ignored) and appends index
// triples (indices into `vertices`) to `triangles`. The polygon must run clockwise (y up): its
// ears are the clockwise corners with no other vertex inside, emitted with the same winding, and
// straight corners go as zero-area triangles. A counter-clockwise polygon yields nothing; one
// whose ears run out within 5n + 1 passes stays partly filled.
void Triangulate(std::span<const Vector3> vertices, int begin, int end, std::vector<int>& triangles);
void Triangulate(std::span<const Vector3> vertices, int begin, int end, std::vector<uint32_t>& triangles);

// Strictly inside: a point on an edge or a corner is not contained.
bool TriangleContainsPoint(Vector2 a, Vector2 b, Vector2 c, Vector2 p);
// Collinear counts as clockwise.
bool TriangleIsClockwise(Vector2 a, Vector2 b, Vector2 c);

}  // namespace ws::Triangle
