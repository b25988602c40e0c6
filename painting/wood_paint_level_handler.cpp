#include "painting/wood_paint_level_handler.h"

#include "screens/placeholder_step.h"

namespace ws {

void WoodPaintLevelHandler::Initiate() {
    SetSteps({{stepColorPaint, "stepColorPaint"}, {stepEvaluate, "stepEvaluate"}});
    if (stepEvaluate) stepEvaluate->OnNext = [this](int coins) { NextLevel(coins); };
    InitializeSteps();
}

void WoodPaintLevelHandler::StartLevel() {
    if (!levelProperty) ReportMissingLevelData("levelProperty");
    const std::string name = levelProperty ? levelProperty->name : "";
    for (PlaceholderStep* step : {stepColorPaint, static_cast<PlaceholderStep*>(stepEvaluate)})
        if (step) step->SetLevelName(name);
    StartSteps();
    BeginFirstStep();
}

void WoodPaintLevelHandler::ClearLevel() {
    ClearSteps();
}

void WoodPaintLevelHandler::Release() {
    ReleaseSteps();
}

void WoodPaintLevelHandler::Start() {
    Initiate();
    StartLevel();
}

void WoodPaintLevelHandler::OnDestroy() {
    ClearLevel();
}

void WoodPaintLevelHandler::OnStepBegin(StepBase& step) {
    if (&step == stepEvaluate && OnEvaluate) OnEvaluate();
}

Template MakeWoodPaintLevelHandlerTemplate() {
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("WoodPaintLevelHandler", parent);
        auto& handler = go.AddComponent<WoodPaintLevelHandler>();
        handler.levelProperty = std::make_shared<WoodPaintLevelProperty>(WoodPaintLevelProperty{"flowers"});
        Transform* root = &go.transform();
        handler.stepColorPaint = &MakePlaceholderStep(world, root, "stepColorPaint");
        handler.stepEvaluate = &MakePlaceholderEvaluateStep(world, root);
        handler.canvases.push_back(handler.stepColorPaint->canvas);
        handler.canvases.push_back(handler.stepEvaluate->canvas);
        return go;
    };
}

}  // namespace ws
