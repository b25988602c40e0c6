#pragma once
// What an evaluation shows the piece with, built under the step: the stand the board is lifted on,
// the backdrop that fades in behind it, the confetti, the holder of the board's underside and the
// sorting of the board's renderers. The carving and laser levels use the same stage.
#include "engine/world.h"

namespace ws {

class CameraPivot;
class DestructibleTerrain;
class PieceShowStep;

// Wires `step` to `board` and `cameraPivot` and builds its stage under the step's object.
void BuildPieceShowStage(World& world, PieceShowStep& step, DestructibleTerrain& board, CameraPivot* cameraPivot);

}  // namespace ws
