#pragma once
// The clean step as the carving level builds it: the rough layer on the board's face, the
// sanding circle, the check grid, the dust with its floor, the sanding sound, the sander in its
// stock colours (the skin applier replaces it) and the step's screen, all wired into the step.
#include "engine/world.h"

namespace ws {

class Canvas;
class WoodCarveCleanStep;

struct CleanSet {
    WoodCarveCleanStep* step = nullptr;
    Canvas* canvas = nullptr;
};

// The step on an object named "stepClean" under `parent`.
CleanSet BuildCleanSet(World& world, Transform* parent);

}  // namespace ws
