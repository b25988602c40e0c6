#pragma once
// The colouring level, which runs as a scene of its own: it starts itself when its object starts
// and clears itself when the object goes. Its two steps are the colouring and a closing step that
// waits on its card (the next board, or home).
#include <functional>
#include <memory>

#include "core/level/level_handler.h"
#include "engine/world.h"
#include "painting/wood_paint_level_property.h"

namespace ws {

class Camera;
class WoodPaintColoringStep;
class WoodPaintEvaluateStep;

class WoodPaintLevelHandler : public LevelHandler {
public:
    // The board to paint; StartLevel hands it to the steps.
    std::shared_ptr<const WoodPaintLevelProperty> levelProperty;
    // Held with the scene but not played.
    StepBase* stepWoodPaint = nullptr;
    StepBase* stepStroke = nullptr;
    WoodPaintColoringStep* stepColorPaint = nullptr;
    WoodPaintEvaluateStep* stepEvaluate = nullptr;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

protected:
    void Start() override;
    void OnDestroy() override;
    // Only the evaluation is announced: this level has no game flow listening for steps.
    void OnStepBegin(StepBase& step) override;
};

// What the scene gives a board's level.
struct WoodPaintSetup {
    std::shared_ptr<const WoodPaintLevelProperty> level;
    Camera* camera = nullptr;  // the scene's camera, looking down on the board
    // The finished card's way home.
    std::function<void()> onHome;
};

Template MakeWoodPaintLevelHandlerTemplate(WoodPaintSetup setup = {});

}  // namespace ws
