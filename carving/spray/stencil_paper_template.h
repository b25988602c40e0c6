#pragma once
// A sheet of stencil paper as a scene object, ready for `StencilPaperController::ConstructMesh`:
// its children are, in order, the front face, the back face, the smoothing stroke, where the
// stroke starts and where it ends (both in the sheet's space), the fixed corner, the pulled corner
// and the fold. The carving and the laser spray steps lay the same sheet.
#include "engine/world.h"

namespace ws {

class StencilPaperController;

StencilPaperController& MakeStencilPaper(World& world, Transform* parent);

}  // namespace ws
