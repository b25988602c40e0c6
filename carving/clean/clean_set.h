#pragma once
// The clean step as the carving level builds it: the rough layer on the board's face, the
// sanding circle, the check grid, the dust with its floor, the sanding sound, the sander in its
// stock colours (the skin applier replaces it) and the step's screen, all wired into the step.
#include <memory>

#include "engine/world.h"

namespace ws {

class Canvas;
class DestructibleTerrain;
class Material;
struct CleanSceneValues;
class WoodCarveCleanStep;

struct CleanSet {
    WoodCarveCleanStep* step = nullptr;
    Canvas* canvas = nullptr;
    // The rough layer's face and walls, which the skin applier gives the board's bark.
    std::shared_ptr<Material> layerMaterial, layerEdgeMaterial;
};

// The step on an object named "stepClean" under `parent`.
CleanSet BuildCleanSet(World& world, Transform* parent);

// The rough layer alone, uninitialised, lying on the carving board's face; its materials go to
// `faceMaterial` and `edgeMaterial` when asked for.
DestructibleTerrain& MakeRoughLayer(World& world, Transform* parent, const CleanSceneValues& v,
                                    std::shared_ptr<Material>* faceMaterial = nullptr,
                                    std::shared_ptr<Material>* edgeMaterial = nullptr);

}  // namespace ws
