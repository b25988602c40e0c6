#include "carving/wood_carve_level_handler.h"

#include "core/profile/user_data.h"
#include "screens/placeholder_step.h"

namespace ws {

void WoodCarveLevelHandler::Initiate() {
    SetSteps({{stepClean, "stepClean"},
              {stepCut, "stepCut"},
              {stepSpray, "stepSpray"},
              {stepEvaluate, "stepEvaluate"}});
    if (stepEvaluate) {
        stepEvaluate->OnNext = [this] { NextLevel(); };
        ConnectCompletionScreen(*this, *stepEvaluate, "woodcarve");
    }
    InitializeSteps();
}

void WoodCarveLevelHandler::StartLevel() {
    if (!levelProperty) ReportMissingLevelData("levelProperty");
    const std::string name = levelProperty ? levelProperty->name : "";
    for (PlaceholderStep* step : {stepClean, stepCut, stepSpray, static_cast<PlaceholderStep*>(stepEvaluate)})
        if (step) step->SetLevelName(name);
    if (stepEvaluate) stepEvaluate->rewardMultiplier = static_cast<float>(maxReward) / 100.0f;
    StartSteps();
    BeginFirstStep();
}

void WoodCarveLevelHandler::ClearLevel() {
    ClearSteps();
}

void WoodCarveLevelHandler::Release() {
    DisconnectCompletionScreen(*this);
    ReleaseSteps();
}

void WoodCarveLevelHandler::OnStepBegin(StepBase& step) {
    LevelHandler::OnStepBegin(step);
    if (&step == stepEvaluate && OnEvaluate) OnEvaluate();
}

Template MakeWoodCarveLevelHandlerTemplate() {
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("WoodCarveLevelHandler", parent);
        auto& handler = go.AddComponent<WoodCarveLevelHandler>();
        handler.levelCounter = &UserData::woodCarveLevel;
        Transform* root = &go.transform();
        handler.stepClean = &MakePlaceholderStep(world, root, "stepClean");
        handler.stepCut = &MakePlaceholderStep(world, root, "stepCut");
        handler.stepSpray = &MakePlaceholderStep(world, root, "stepSpray");
        handler.stepEvaluate = &MakePlaceholderEvaluateStep(world, root);
        for (PlaceholderStep* s : {handler.stepClean, handler.stepCut, handler.stepSpray,
                                   static_cast<PlaceholderStep*>(handler.stepEvaluate)})
            handler.canvases.push_back(s->canvas);
        return go;
    };
}

}  // namespace ws
