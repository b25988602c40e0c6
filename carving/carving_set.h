#pragma once
// The carving level's set and its cut step: the bench, the board on the machine's bed (with its
// lit wood materials), the cutter's clip shape, the shavings and the cutting sound, the machine's
// push button, the camera rig, and the step's screen, all wired into the step.
#include "engine/world.h"

namespace ws {

class CameraPivot;
class Canvas;
class CarveCamera;
class Material;
class WoodCarveCutStep;

struct CarvingSet {
    WoodCarveCutStep* cutStep = nullptr;
    Canvas* cutCanvas = nullptr;
    CameraPivot* cameraPivot = nullptr;
    CarveCamera* camera = nullptr;
    std::shared_ptr<Material> woodBarkMaterial, woodSurfaceMaterial, woodEdgeMaterial;
};

CarvingSet BuildCarvingSet(World& world, Transform* parent);

}  // namespace ws
