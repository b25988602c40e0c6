#include "laser/wood_laser_level_handler.h"

#include "core/profile/user_data.h"
#include "screens/placeholder_step.h"

namespace ws {

void WoodLaserLevelHandler::Initiate() {
    SetSteps({{stepCut, "stepCut"}, {stepSpray, "stepSpray"}, {stepEvaluate, "stepEvaluate"}});
    if (stepEvaluate) {
        stepEvaluate->OnNext = [this] { NextLevel(); };
        ConnectCompletionScreen(*this, *stepEvaluate, "woodlaser");
    }
    InitializeSteps();
}

void WoodLaserLevelHandler::StartLevel() {
    if (!levelProperty) ReportMissingLevelData("levelProperty");
    const std::string name = levelProperty ? levelProperty->name : "";
    for (PlaceholderStep* step : {stepCut, stepSpray, static_cast<PlaceholderStep*>(stepEvaluate)})
        if (step) step->SetLevelName(name);
    if (stepEvaluate) stepEvaluate->rewardMultiplier = static_cast<float>(maxReward) / 100.0f;
    StartSteps();
    BeginFirstStep();
}

void WoodLaserLevelHandler::ClearLevel() {
    ClearSteps();
}

void WoodLaserLevelHandler::Release() {
    DisconnectCompletionScreen(*this);
    ReleaseSteps();
}

void WoodLaserLevelHandler::OnStepBegin(StepBase& step) {
    LevelHandler::OnStepBegin(step);
    if (&step == stepEvaluate && OnEvaluate) OnEvaluate();
}

Template MakeWoodLaserLevelHandlerTemplate() {
    return [](World& world, Transform* parent) -> GameObject& {
        GameObject& go = world.CreateGameObject("WoodLaserLevelHandler", parent);
        auto& handler = go.AddComponent<WoodLaserLevelHandler>();
        handler.levelCounter = &UserData::woodLaserLevel;
        Transform* root = &go.transform();
        handler.stepCut = &MakePlaceholderStep(world, root, "stepCut");
        handler.stepSpray = &MakePlaceholderStep(world, root, "stepSpray");
        handler.stepEvaluate = &MakePlaceholderEvaluateStep(world, root);
        for (PlaceholderStep* s :
             {handler.stepCut, handler.stepSpray, static_cast<PlaceholderStep*>(handler.stepEvaluate)})
            handler.canvases.push_back(s->canvas);
        return go;
    };
}

}  // namespace ws
