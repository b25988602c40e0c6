#pragma once
// One convex piece of a chisel's cutting shape and the area it sweeps when the chisel moves.
#include <span>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/math/math.h"

namespace ws {

struct ChiselClipPolygon {
    // The piece in chisel-local coordinates, counter-clockwise.
    std::vector<Vector2> basePolygon;
    // The swept area of the last build, in integer profile units.
    ClipperLib::Path clipPolygon;

    // Takes the piece's points (collider points plus offsets, chisel-local). A clockwise piece is
    // reversed, because the sweep below walks the outline counter-clockwise and a clockwise one
    // would give a bow-tie that cuts the wrong area.
    void SetBasePolygon(std::span<const Vector2> points);

    // The area the piece covers moving from `begin` to `end`: the piece at begin joined to the
    // piece at end by the two tangent points, the ones farthest either side of the motion.
    // A piece of fewer than 3 points builds nothing.
    const ClipperLib::Path& BuildClipPolygon(Vector2 begin, Vector2 end);
};

// Twice the signed area; positive for a counter-clockwise outline.
float SignedArea2(std::span<const Vector2> points);

}  // namespace ws
