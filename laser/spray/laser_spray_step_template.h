#pragma once
// The laser spray step on its own object: the stencil paper and where it slides in from and out
// to, the spray can with where it waits and where it hides, the paper's two sounds, the three
// compositing materials and the step's screen, wired into the step.
#include <memory>

#include "engine/world.h"

namespace ws {

class Canvas;
class CameraPivot;
class Material;
class WoodLaserSprayStep;

struct LaserSprayStepParts {
    WoodLaserSprayStep* step = nullptr;
    Canvas* canvas = nullptr;
};

// `woodSurfaceMaterial` is the board's face, which shows the paint.
LaserSprayStepParts MakeWoodLaserSprayStep(World& world, Transform* parent,
                                           std::shared_ptr<Material> woodSurfaceMaterial, CameraPivot* cameraPivot);

}  // namespace ws
