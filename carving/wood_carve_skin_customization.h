#pragma once
// Puts the carving level's looks on: the board's wood from the catalogue's board item, the clean
// step's sander from the sander item and the carving machine built from the lathe item; an item
// the catalogue doesn't know leaves that part as it is.
#include <memory>

#include "engine/component.h"

namespace ws {

class Material;
class WoodCarveCleanStep;
class WoodCarveCutStep;

class WoodCarveSkinCustomization : public Component {
public:
    static constexpr const char* kWoodBoardId = "wood_board_2";
    static constexpr const char* kSanderId = "sander_0";
    static constexpr const char* kLatheId = "lathe_0";

    std::shared_ptr<Material> woodBarkMaterial, woodSurfaceMaterial, woodEdgeMaterial;
    // The clean step's rough layer: the board's own bark, before the sander takes it off.
    std::shared_ptr<Material> roughLayerMaterial, roughEdgeMaterial;
    WoodCarveCleanStep* cleanStep = nullptr;
    WoodCarveCutStep* cutStep = nullptr;

    void UpdateSkin();
    void UpdateWoodBoard();
    void UpdateSander();
    void UpdateLathe();
};

}  // namespace ws
