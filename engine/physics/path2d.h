#pragma once
// Plain 2D path helpers behind the polygon and chain colliders: cleaning points that Box2D would
// choke on, and cutting outlines into the small convex pieces it can simulate.
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace ws::path2d {

// Positive for a counter-clockwise path.
float SignedArea(std::span<const Vector2> path);

// Copy of `path` without non-finite points and without points nearer than `minDistance` to the
// previous kept one (for a closed path the last is also dropped when it sits on the first).
std::vector<Vector2> Weld(std::span<const Vector2> path, float minDistance, bool closed);

// Drops the middle of every three points of a closed path that lie on one line (within `tolerance`
// of the line through the other two).
std::vector<Vector2> DropCollinear(std::span<const Vector2> path, float tolerance);

// Strictly convex, either winding.
bool IsConvex(std::span<const Vector2> path);

// Cuts a simple closed polygon (either winding) into counter-clockwise convex pieces of at most
// `maxVertices` (>= 3). A convex outline is cut as a fan; a concave one is ear-clipped into
// triangles and neighbouring triangles are merged back while the piece stays convex and small.
// Slivers thinner than `minArea` are left out. Empty when the outline has no area or crosses
// itself so that no ear can be found.
std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> polygon, int maxVertices,
                                               float minArea);

}  // namespace ws::path2d
