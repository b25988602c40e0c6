#pragma once
// Puts the player's chosen board and laser on the laser level: the board's wood on its face and
// walls, and the laser head; and the paint the spray panel picks, onto the spray can. An id the
// catalogue doesn't know leaves the current look as it is.
#include <memory>

#include "engine/component.h"
#include "engine/math/gradient.h"
#include "engine/math/math.h"

namespace ws {

class Material;
class SprayPainterController;
class WoodLaserCutStep;

class WoodLaserSkinCustomization : public Component {
public:
    std::shared_ptr<Material> woodSurfaceMaterial;
    std::shared_ptr<Material> woodEdgeMaterial;
    WoodLaserCutStep* cutStep = nullptr;
    SprayPainterController* sprayer = nullptr;

    void UpdateSkin();
    void UpdateWoodBoard();
    void UpdateLaser();
    // The spray panel's choice, onto the can.
    void UpdateColor(Color color);
    void UpdateGradient(const Gradient& gradient);
};

}  // namespace ws
