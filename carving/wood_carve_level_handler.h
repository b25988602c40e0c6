#pragma once
// A carving level: clean the board, carve along the outline, spray under the stencil, then the
// evaluation. Each step is a stand-in screen until the carving tools exist.
#include <memory>

#include "core/level/level_handler.h"
#include "core/level/level_property.h"
#include "engine/world.h"

namespace ws {

class PlaceholderStep;
class PlaceholderEvaluateStep;

class WoodCarveLevelHandler : public LevelHandler {
public:
    // Set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const LevelProperty> levelProperty;
    PlaceholderStep* stepClean = nullptr;
    PlaceholderStep* stepCut = nullptr;
    PlaceholderStep* stepSpray = nullptr;
    PlaceholderEvaluateStep* stepEvaluate = nullptr;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

protected:
    void OnStepBegin(StepBase& step) override;
};

Template MakeWoodCarveLevelHandlerTemplate();

}  // namespace ws
