#pragma once
// The colouring level that runs as a scene of its own: it starts itself when its object starts
// and clears itself when the object goes. Its steps are stand-in screens for now.
#include <memory>
#include <string>

#include "core/level/level_handler.h"
#include "engine/world.h"

namespace ws {

class PlaceholderStep;
class PlaceholderEvaluateStep;

// The picture to colour; authored with the scene.
struct WoodPaintLevelProperty {
    std::string name;
};

class WoodPaintLevelHandler : public LevelHandler {
public:
    // The scene's picture; the template sets one, and StartLevel hands it to the steps.
    std::shared_ptr<const WoodPaintLevelProperty> levelProperty;
    // Held by the scene but not played.
    PlaceholderStep* stepWoodPaint = nullptr;
    PlaceholderStep* stepStroke = nullptr;
    PlaceholderStep* stepColorPaint = nullptr;
    PlaceholderEvaluateStep* stepEvaluate = nullptr;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

protected:
    void Start() override;
    // Leaving the scene clears the level; the scene owns nothing Release would return.
    void OnDestroy() override;
    // Only the evaluation is announced: this level has no game flow listening for steps.
    void OnStepBegin(StepBase& step) override;
};

Template MakeWoodPaintLevelHandlerTemplate();

}  // namespace ws
