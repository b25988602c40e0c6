#pragma once
// From the cut outline to the edge the lathe turns: the outline is thinned (the chisel's swept
// shapes leave many points along every pass) and each sharp corner is replaced by a short curve,
// so the turned wood never shows a crease.
#include <vector>

#include "engine/math/math.h"

namespace ws::ProfileEdge {

// Points nearer than this to the line of their neighbours go: below what the eye sees on the log.
inline constexpr float kSimplifyTolerance = 0.007f;
// Longest stretch a corner curve takes from the segment after it.
inline constexpr float kCornerSize = 0.025f;

// Replaces every interior corner C of `points` (between P before and N after) by A, two points of
// the quadratic curve A-C-B at t = 1/3 and 2/3, and B, with A on C-P and B on C-N. A lies lp/2
// from C up to lp = 4·kCornerSize and kCornerSize beyond; B lies min(ln/2, kCornerSize) from C
// and is left out when it is the midpoint of C-N, where the next corner's A already sits. The
// first and last points stay. `scratch` keeps its capacity between calls.
void SmoothPoints(std::vector<Vector2>& points, std::vector<Vector2>& scratch);

}  // namespace ws::ProfileEdge
