#pragma once
// The last moments of a piece split off the board: it lies a moment longer (still being cut with
// the board), then flies off along two curves, its horizontal and vertical share of `delta` over
// time, and is destroyed. Both cutting modes send their offcuts away like this.
#include <functional>

#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace ws {

class WoodBoardDetachedPiece;

struct PieceFlight {
    float delay = 0.3f;
    float duration = 1.4f;
    AnimationCurve horizontal, vertical;
};

// `onTakeOff` runs as the piece starts to fly (the step stops cutting it then). The flight goes
// with the piece: destroyed early, nothing more happens.
void FlyAway(WoodBoardDetachedPiece& piece, Vector3 delta, const PieceFlight& flight,
             std::function<void()> onTakeOff);

}  // namespace ws
