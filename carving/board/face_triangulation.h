#pragma once
// Fills a block's top face: a ring of material with the holes a cut left inside it. The
// triangulator takes one simple ring, so each hole is joined to the ring by a bridge (a cut there
// and back along the same segment) before the ring is ear-clipped.
#include <vector>

#include <polyclipping/clipper.hpp>

#include "engine/math/math.h"

namespace ws {

// `outer` runs counter-clockwise, each hole clockwise (as the clipping library returns them). The
// bridged ring is appended to `vertices` from its last point to its first (board units, z 0) and
// its triangles to `indices`; returns the number of vertices appended.
int AppendFace(const ClipperLib::Path& outer, const std::vector<const ClipperLib::Path*>& holes,
               std::vector<Vector3>& vertices, std::vector<int>& indices);

// The ring with every hole bridged in, counter-clockwise.
ClipperLib::Path BridgeHoles(const ClipperLib::Path& outer,
                             const std::vector<const ClipperLib::Path*>& holes);

}  // namespace ws
