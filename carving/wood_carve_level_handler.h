#pragma once
// A carving level: clean the board, carve along the outline, spray under the stencil, then the
// evaluation, each step the real tool.
#include <memory>

#include "carving/board_level_handler.h"
#include "engine/world.h"

namespace ws {

class CarveCamera;
class WoodCarveCleanStep;
class WoodCarveCutStep;
class WoodCarveEvaluateStep;
class WoodCarveSkinCustomization;
class WoodCarveSprayStep;

class WoodCarveLevelHandler : public BoardLevelHandler {
public:
    WoodCarveCleanStep* stepClean = nullptr;
    WoodCarveCutStep* stepCut = nullptr;
    WoodCarveSprayStep* stepSpray = nullptr;
    WoodCarveEvaluateStep* stepEvaluate = nullptr;
    WoodCarveSkinCustomization* customization = nullptr;
    // Hangs the game camera on the level's rig for the level.
    CarveCamera* carveCamera = nullptr;

    void Initiate() override;

protected:
    void HandLevelToSteps() override;
    PieceShowStep* evaluation() const override;
    void RestoreCamera() override;
};

Template MakeWoodCarveLevelHandlerTemplate();

}  // namespace ws
