/*
 * Drives a level from its first step to its payout. A mode fills the step list through SetSteps,
 * and BeginFirstStep then opens the loop that Update advances. Player input comes in through
 * NextState and ResetState, which look up the current step's row and pass its action through
 * RunGated, where an ad may delay it. Ending a step there doesn't move the index; Update does that
 * once it sees isCompleted. FinishLevel closes the level and pays for it.
 */
#include "core/level/level_handler.h"

#include "core/level/step_base.h"
#include "core/profile/user_data.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/wiring.h"
#include "engine/world.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/remote_config_manager.h"

namespace ws {

void LevelHandler::SetUICamera(Camera* cam) {
    for (Canvas* canvas : canvases)
        if (canvas) canvas->worldCamera = cam;
}

StepBase* LevelHandler::currentStep() const {
    if (!levelStarted_ || stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<size_t>(stepIndex)];
}

// At most one step is passed per call: a newly begun step gets its first OnUpdate on the next
// frame.
void LevelHandler::Update() {
    if (!levelStarted_ || stepIndex >= static_cast<int>(steps.size())) return;
    StepBase& step = *steps[static_cast<size_t>(stepIndex)];
    step.OnUpdate(world().time().deltaTime);
    if (!step.isCompleted) return;
    // Runs before the index moves, so currentStep() still returns the finished step inside the
    // callback. After the last step the index equals steps.size(), which makes currentStep() null
    // and stops the loop.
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
        WiringFault("level '" + gameObject().name() + "' is missing its step '" + name + "'");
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

void LevelHandler::SetSteps(std::vector<StepRow> table) {
    world().time().targetFrameRate = kTargetFrameRate;
    steps.clear();
    rows_.clear();
    for (StepRow& row : table) {
        AddStep(row.step, row.name);
        // A row is kept only when AddStep kept its step, so one index serves both lists: four rows
        // with one unset step give three steps and three rows.
        if (row.step) rows_.push_back(std::move(row));
    }
    stepCount = static_cast<int>(steps.size());
}

// Null as well when the steps came from a plain list without rows, in which case NextState and
// ResetState do nothing.
const StepRow* LevelHandler::CurrentRow() const {
    StepBase* step = currentStep();
    if (!step || stepIndex >= static_cast<int>(rows_.size())) return nullptr;
    return &rows_[static_cast<size_t>(stepIndex)];
}

int LevelHandler::PlayerLevel() const {
    return UserData::current && levelCounter ? (*UserData::current).*levelCounter : 1;
}

// With a threshold of 5, a level 5 player sees the ad before the action; a level 4 player gets the
// action at once, then the banner if the remote level for it is 4 or lower.
void LevelHandler::RunGated(const StepGate& gate, std::function<void()> action) {
    if (!gate.threshold) return action();
    AdsManager& ads = AdsManager::Instance(world());
    const int level = PlayerLevel();
    if (level >= gate.threshold->Value) {
        adPending_ = true;
        LifeToken life = lifeToken();
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
            ads, gate.placement,
            [this, life, action] {
                // The handler may be destroyed while the ad is open, so the token must be checked
                // before any member is touched.
                if (life.expired()) return;
                adPending_ = false;
                action();
            },
            true, true);
        return;
    }
    action();
    if (level >= RemoteConfigManager::Values().levelShowCollapsibleOnChangeStage && gate.banner)
        ads.ShowCollapsibleBanner(gate.banner, AdsManagerExt::kBannerDelaySeconds);
}

void LevelHandler::NextState() {
    StepBase* step = currentStep();
    const StepRow* row = CurrentRow();
    if (adPending_ || !step || !row || step->isCompleted || !row->hasNext) return;
    // Evaluation skips the gate, so neither ad nor banner comes between ending the step and
    // judging it.
    if (row->evaluatesOnNext) {
        step->End();
        if (OnEvaluate) OnEvaluate();
        return;
    }
    RunGated(row->next, [step] {
        // Checked again because the step may have completed while the ad was showing.
        if (!step->isCompleted) step->End();
    });
}

void LevelHandler::ResetState() {
    StepBase* step = currentStep();
    const StepRow* row = CurrentRow();
    if (adPending_ || !step || !row || step->isCompleted || !row->hasReset) return;
    // A row without a reset action still goes through the gate with an empty one, so its ad or
    // banner appears all the same.
    RunGated(
        row->reset, row->resetAction ? row->resetAction : [] {});
}

void LevelHandler::ReportMissingLevelData(const char* field) const {
    WiringFault("level '" + gameObject().name() + "' starts without its " + field +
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
        WiringFault("level '" + gameObject().name() + "' has no steps to play");
        return;
    }
    // Set before Begin so that currentStep() already works inside it. A level without steps
    // returns earlier and never ticks.
    levelStarted_ = true;
    steps[0]->Begin();
}

void LevelHandler::NextLevel(int coins) {
    FinishLevel(steps.empty() ? nullptr : steps.back(), coins);
}

void LevelHandler::FinishLevel(StepBase* evaluateStep, int coins) {
    if (levelFinished_) return;
    // Set before End and the callbacks, so a nested call from any of them returns at once.
    levelFinished_ = true;
    if (evaluateStep) evaluateStep->End();
    duration = RealTimeNow() - timeStart;
    // The one place a level pays; the clear that follows saves it with the level's counters.
    if (UserData::current) UserData::current->Earn(coins, "clearing a level");
    if (OnNextLevel) OnNextLevel();
}

float LevelHandler::RealTimeNow() const {
    return static_cast<float>(world().time().realtimeSinceStartup());
}

}  // namespace ws
