#include "woodturning/woodturning_level_handler.h"

#include "screens/placeholder_step.h"

namespace ws {

void WoodturningLevelHandler::Initiate() {
    SetSteps({{stepCut, "stepCut"},
              {stepSponge, "stepSponge"},
              {stepSpray, "stepSpray"},
              {stepPattern, "stepPattern"},
              {stepDecal, "stepDecal"},
              {stepEvaluate, "stepEvaluate"}});
    for (PlaceholderStep* step : {stepCut, stepSponge, stepSpray, stepPattern, stepDecal})
        if (step) step->onDone = [this] { NextState(); };
    if (stepEvaluate) stepEvaluate->OnNext = [this] { NextLevel(); };
    InitializeSteps();
}

void WoodturningLevelHandler::StartLevel() {
    if (!indicatedPattern) ReportMissingLevelData("indicatedPattern");
    const std::string target = indicatedPattern ? indicatedPattern->name : "";
    for (PlaceholderStep* step : {stepCut, stepSponge, stepSpray, stepPattern, stepDecal,
                                  static_cast<PlaceholderStep*>(stepEvaluate)})
        if (step) step->SetLevelName(target);
    if (stepEvaluate) stepEvaluate->rewardMultiplier = static_cast<float>(maxReward) / 100.0f;
    StartSteps();
    BeginFirstStep();
}

void WoodturningLevelHandler::ClearLevel() {
    ClearSteps();
}

void WoodturningLevelHandler::Release() {
    ReleaseSteps();
}

void WoodturningLevelHandler::NextState() {
    StepBase* step = currentStep();
    // A second tap before the handler has moved on must not end the step, or judge the piece, twice.
    if (!step || step == stepEvaluate || step->isCompleted) return;
    step->End();
    if (step == stepDecal && OnEvalute) OnEvalute();
}

void WoodturningLevelHandler::NextLevel() {
    FinishLevel(stepEvaluate);
}

Template MakeWoodturningLevelHandlerTemplate() {
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("WoodturningLevelHandler", parent);
        auto& handler = go.AddComponent<WoodturningLevelHandler>();
        Transform* root = &go.transform();
        handler.stepCut = &MakePlaceholderStep(world, root, "stepCut");
        handler.stepSponge = &MakePlaceholderStep(world, root, "stepSponge");
        handler.stepSpray = &MakePlaceholderStep(world, root, "stepSpray");
        handler.stepPattern = &MakePlaceholderStep(world, root, "stepPattern");
        handler.stepDecal = &MakePlaceholderStep(world, root, "stepDecal");
        handler.stepEvaluate = &MakePlaceholderEvaluateStep(world, root);
        for (PlaceholderStep* s :
             {handler.stepCut, handler.stepSponge, handler.stepSpray, handler.stepPattern, handler.stepDecal,
              static_cast<PlaceholderStep*>(handler.stepEvaluate)})
            handler.canvases.push_back(s->canvas);
        return go;
    };
}

}  // namespace ws
