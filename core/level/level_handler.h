#pragma once
// The main loop of one level: it owns the level's steps in playing order and runs exactly one at
// a time. Every frame it ticks the current step; once that step reports isCompleted it ends it
// and begins the next within the same frame. A handler plays one level only: the game makes a
// new one from the mode's template for every level and destroys it when the level is left.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace ws {

class Camera;
class Canvas;
class StepBase;

class LevelHandler : public Component {
public:
    // What every mode's Initiate asks of the engine first.
    static constexpr int kTargetFrameRate = 60;

    // The template's screen-space canvases, which SetUICamera points at the game's UI camera.
    std::vector<Canvas*> canvases;

    // Real seconds from the first step's Begin to NextLevel; 0 until then.
    float duration = 0;

    std::function<void()> OnNextLevel;
    std::function<void()> OnEvalute;
    // After every step but the first has begun.
    std::function<void(LevelHandler&, StepBase&)> OnStepBeginAction;
    // When a step has been found complete.
    std::function<void(LevelHandler&, StepBase&)> OnStepEndAction;

    virtual void Initiate() {}
    virtual void StartLevel() {}
    virtual void ClearLevel() {}
    virtual void Release() {}

    void SetUICamera(Camera* cam);

    int currentStepIndex() const { return stepIndex; }
    int currentStepCount() const { return stepCount; }
    // The step running now, or null before the first and after the last.
    StepBase* currentStep() const;
    // NextLevel has run; later calls are refused.
    bool levelFinished() const { return levelFinished_; }

protected:
    // The step loop, once per rendered frame.
    void Update() override;
    void OnDestroy() override;

    virtual void OnStepBegin(StepBase& step);
    virtual void OnStepEnd(StepBase& step);

    // Appends a step in playing order; a template that left a step unset is reported, not added.
    void AddStep(StepBase* step, const char* name);
    // Initiate's common opening: the game's frame rate, then `list` (step, field name) as the
    // steps in playing order, and stepCount to match.
    void SetSteps(std::initializer_list<std::pair<StepBase*, const char*>> list);
    // StartLevel of a mode whose game flow forgot the level data (an empty level list): logged,
    // and the level plays on without it.
    void ReportMissingLevelData(const char* field) const;
    // What every mode's Initiate, StartLevel, ClearLevel and Release do with the steps.
    void InitializeSteps();
    void StartSteps();
    void ClearSteps();
    void ReleaseSteps();
    // Starts the clock and begins steps[0], without OnStepBegin.
    void BeginFirstStep();
    // The body of every mode's NextLevel: ends the evaluation step, records the duration and
    // raises OnNextLevel. Only the first call counts: a double tap on the completion screen or a
    // repeated callback must not clear the level twice.
    void FinishLevel(StepBase* evaluateStep);

    std::vector<StepBase*> steps;
    int stepIndex = 0;
    int stepCount = 0;
    float timeStart = 0;

private:
    float RealTimeNow() const;

    bool levelStarted_ = false;  // the first step has begun; no step ticks before that
    bool levelFinished_ = false;
};

}  // namespace ws
