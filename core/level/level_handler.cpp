#include "core/level/level_handler.h"

#include "core/level/step_base.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace ws {

void LevelHandler::SetUICamera(Camera* cam) {
    for (Canvas* canvas : canvases)
        if (canvas) canvas->worldCamera = cam;
}

StepBase* LevelHandler::currentStep() const {
    if (!levelStarted_ || stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<size_t>(stepIndex)];
}

void LevelHandler::Update() {
    if (!levelStarted_ || stepIndex >= static_cast<int>(steps.size())) return;
    StepBase& step = *steps[static_cast<size_t>(stepIndex)];
    step.OnUpdate(world().time().deltaTime);
    if (!step.isCompleted) return;
    OnStepEnd(step);
    ++stepIndex;
    if (stepIndex < stepCount) {
        StepBase& next = *steps[static_cast<size_t>(stepIndex)];
        next.Begin();
        OnStepBegin(next);
    }
}

void LevelHandler::OnDestroy() {
    Release();
}

void LevelHandler::OnStepBegin(StepBase& step) {
    if (OnStepBeginAction) OnStepBeginAction(*this, step);
}

void LevelHandler::OnStepEnd(StepBase& step) {
    if (OnStepEndAction) OnStepEndAction(*this, step);
}

void LevelHandler::AddStep(StepBase* step, const char* name) {
    if (!step) {
        Log::Error("Level '" + gameObject().name() + "' is missing its step '" + name + "'");
        return;
    }
    steps.push_back(step);
}

void LevelHandler::SetSteps(std::initializer_list<std::pair<StepBase*, const char*>> list) {
    world().time().targetFrameRate = kTargetFrameRate;
    steps.clear();
    for (auto [step, name] : list) AddStep(step, name);
    stepCount = static_cast<int>(steps.size());
}

void LevelHandler::ReportMissingLevelData(const char* field) const {
    Log::Error("Level '" + gameObject().name() + "' starts without its " + field +
               "; its steps play without level data");
}

void LevelHandler::InitializeSteps() {
    for (StepBase* step : steps) step->Initialize();
}

void LevelHandler::StartSteps() {
    for (StepBase* step : steps) step->StartLevel();
}

void LevelHandler::ClearSteps() {
    for (StepBase* step : steps) step->ClearLevel();
}

void LevelHandler::ReleaseSteps() {
    for (StepBase* step : steps) step->Release();
}

void LevelHandler::BeginFirstStep() {
    timeStart = RealTimeNow();
    stepIndex = 0;
    if (steps.empty()) {
        Log::Error("Level '" + gameObject().name() + "' has no steps to play");
        return;
    }
    levelStarted_ = true;
    steps[0]->Begin();
}

void LevelHandler::FinishLevel(StepBase* evaluateStep) {
    if (levelFinished_) return;
    levelFinished_ = true;
    if (evaluateStep) evaluateStep->End();
    duration = RealTimeNow() - timeStart;
    if (OnNextLevel) OnNextLevel();
}

float LevelHandler::RealTimeNow() const {
    return static_cast<float>(world().time().realtimeSinceStartup());
}

}  // namespace ws
