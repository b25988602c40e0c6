#pragma once
// A carving level: clean the board, carve along the outline, spray under the stencil, then the
// evaluation, each step the real tool.
#include <memory>

#include "core/level/level_handler.h"
#include "core/level/level_property.h"
#include "engine/world.h"

namespace ws {

class CarveCamera;
class WoodCarveCleanStep;
class WoodCarveCutStep;
class WoodCarveEvaluateStep;
class WoodCarveSkinCustomization;
class WoodCarveSprayStep;

class WoodCarveLevelHandler : public LevelHandler {
public:
    // Set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const LevelProperty> levelProperty;
    WoodCarveCleanStep* stepClean = nullptr;
    WoodCarveCutStep* stepCut = nullptr;
    WoodCarveSprayStep* stepSpray = nullptr;
    WoodCarveEvaluateStep* stepEvaluate = nullptr;
    WoodCarveSkinCustomization* customization = nullptr;
    // Hangs the game camera on the level's rig for the level.
    CarveCamera* carveCamera = nullptr;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

    // The level being played: its outline, size and centre.
    const LevelProperty* level() const { return levelProperty.get(); }

protected:
    void OnStepBegin(StepBase& step) override;
};

Template MakeWoodCarveLevelHandlerTemplate();

}  // namespace ws
