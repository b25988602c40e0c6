#pragma once
// A laser level: cut the shape out of the board, spray it through the paper masks, then the
// evaluation, each step the real tool.
#include <memory>

#include "carving/board_level_handler.h"
#include "engine/world.h"

namespace ws {

class LaserCamera;
class WoodLaserCutStep;
class WoodLaserEvaluateStep;
class WoodLaserSkinCustomization;
class WoodLaserSprayStep;

class WoodLaserLevelHandler : public BoardLevelHandler {
public:
    WoodLaserCutStep* stepCut = nullptr;
    WoodLaserSprayStep* stepSpray = nullptr;
    WoodLaserEvaluateStep* stepEvaluate = nullptr;
    WoodLaserSkinCustomization* customization = nullptr;
    LaserCamera* laserCamera = nullptr;

    void Initiate() override;

protected:
    void HandLevelToSteps() override;
    PieceShowStep* evaluation() const override;
    void RestoreCamera() override;
};

Template MakeWoodLaserLevelHandlerTemplate();

}  // namespace ws
