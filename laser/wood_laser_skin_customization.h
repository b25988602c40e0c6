#pragma once
// Puts the player's chosen board and laser on the laser level: the board's wood on its face and
// walls, and the laser head. An id the catalogue doesn't know leaves the current look as it is.
#include <memory>

#include "engine/component.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"

namespace ws {

class Material;
class WoodLaserCutStep;

class WoodLaserSkinCustomization : public Component {
public:
    std::shared_ptr<Material> woodSurfaceMaterial;
    std::shared_ptr<Material> woodEdgeMaterial;
    WoodLaserCutStep* cutStep = nullptr;

    void UpdateSkin();
    void UpdateWoodBoard();
    void UpdateLaser();
    // The spray panel's choice; the laser level has no sprayer yet, so these only say so.
    void UpdateColor(Color color);
    void UpdateGradient(const Gradient& gradient);
};

}  // namespace ws
