#pragma once
// A laser level: cut the shape out of the board, spray it through the paper masks, then the
// evaluation. The spray and the evaluation are stand-in screens until their tools exist.
#include <memory>

#include "core/level/level_handler.h"
#include "core/level/level_property.h"
#include "engine/world.h"

namespace ws {

class LaserCamera;
class PlaceholderStep;
class WoodLaserCutStep;
class WoodLaserEvaluateStep;
class WoodLaserSkinCustomization;

class WoodLaserLevelHandler : public LevelHandler {
public:
    // Set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const LevelProperty> levelProperty;
    WoodLaserCutStep* stepCut = nullptr;
    PlaceholderStep* stepSpray = nullptr;
    WoodLaserEvaluateStep* stepEvaluate = nullptr;
    WoodLaserSkinCustomization* customization = nullptr;
    LaserCamera* laserCamera = nullptr;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

    // The level being played: its outline, size and centre.
    const LevelProperty* level() const { return levelProperty.get(); }

protected:
    void OnStepBegin(StepBase& step) override;
};

Template MakeWoodLaserLevelHandlerTemplate();

}  // namespace ws
