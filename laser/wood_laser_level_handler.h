#pragma once
// A laser level: cut the shape out of the board, spray it through the paper masks, then the
// evaluation, each step the real tool.
#include <memory>

#include "core/level/level_handler.h"
#include "core/level/level_property.h"
#include "engine/world.h"

namespace ws {

class LaserCamera;
class WoodLaserCutStep;
class WoodLaserEvaluateStep;
class WoodLaserSkinCustomization;
class WoodLaserSprayStep;

class WoodLaserLevelHandler : public LevelHandler {
public:
    // Set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const LevelProperty> levelProperty;
    WoodLaserCutStep* stepCut = nullptr;
    WoodLaserSprayStep* stepSpray = nullptr;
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
