#pragma once
// The carving spray step on its own object: the stencil paper, where it slides in from, its two
// sounds, the three layer materials and the step's screen, wired into the step.
#include <memory>

#include "engine/world.h"

namespace ws {

class Canvas;
class CameraPivot;
class Material;
class WoodCarveSprayStep;

struct CarveSprayStepParts {
    WoodCarveSprayStep* step = nullptr;
    Canvas* canvas = nullptr;
};

// `woodSurfaceMaterial` is the board's face, which shows the paint.
CarveSprayStepParts MakeWoodCarveSprayStep(World& world, Transform* parent,
                                           std::shared_ptr<Material> woodSurfaceMaterial, CameraPivot* cameraPivot);

}  // namespace ws
