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
#include "services/remote_variable.h"

namespace ws {

class Camera;
class Canvas;
class StepBase;
class UserData;

// How a step's next or reset reaches the player: from the player's level `threshold` on, an
// interstitial at `placement` comes first; below it the action runs at once and the collapsible
// `banner` follows. No threshold: the action runs at once, with no ad and no banner.
struct StepGate {
    const IntVariable* threshold = nullptr;
    const char* placement = nullptr;
    const char* banner = nullptr;
};

// One row of a mode's step table: the step and what its screen's next and reset do.
struct StepRow {
    StepBase* step = nullptr;
    const char* name = "";  // the field's name, for the log when a template left it unset
    bool hasNext = true;    // the evaluation is left through its own screen
    StepGate next;
    // Ending the step is the moment the piece goes to be judged (OnEvaluate).
    bool evaluatesOnNext = false;
    bool hasReset = true;
    StepGate reset;
    // What starting the step over does; nothing when null.
    std::function<void()> resetAction;
};

class LevelCompletedUIView;

class LevelHandler : public Component {
public:
    // What every mode's Initiate asks of the engine first.
    static constexpr int kTargetFrameRate = 60;

    // The template's screen-space canvases, which SetUICamera points at the game's UI camera.
    std::vector<Canvas*> canvases;
    // The completion screen every mode's level ends on; the game flow hands it over before
    // Initiate, and the mode wires its evaluation and its NextLevel to it.
    LevelCompletedUIView* levelCompleteView = nullptr;
    // What the level pays at 100 % accuracy; the game flow sets it from the mode before StartLevel.
    int maxReward = 0;
    // The profile's level counter of this mode, which the step gates compare with their
    // thresholds; the game flow sets it from the mode.
    int UserData::*levelCounter = nullptr;

    // Real seconds from the first step's Begin to NextLevel; 0 until then.
    float duration = 0;

    std::function<void()> OnNextLevel;
    std::function<void()> OnEvaluate;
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

    // Finishes the current step through its gate. Ignored while the step is already done or an
    // advertisement it asked for is still showing, so a double tap can neither end a step twice
    // nor judge the piece twice.
    void NextState();
    // Starts the current step over through its gate; ignored as NextState is.
    void ResetState();
    // An interstitial asked for by next or reset has not closed yet.
    bool adPending() const { return adPending_; }
    // Leaves the level from its last step (the evaluation): ends it, records the duration, pays
    // the `coins` the level earned into the profile and raises OnNextLevel, whose clear saves it.
    // Only the first call counts: a double tap on the completion screen or a repeated callback
    // must not clear the level, nor pay it, twice.
    virtual void NextLevel(int coins);
    // The player's level in this mode (1 without a profile or a counter).
    int PlayerLevel() const;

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
    // The same from a step table, whose rows also give each step's next and reset.
    void SetSteps(std::vector<StepRow> table);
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
    // The body of every mode's NextLevel: ends the evaluation step, records the duration, pays
    // `coins` and raises OnNextLevel. Only the first call counts.
    void FinishLevel(StepBase* evaluateStep, int coins);

    std::vector<StepBase*> steps;
    int stepIndex = 0;
    int stepCount = 0;
    float timeStart = 0;

private:
    float RealTimeNow() const;
    // The row of the step running now, or null.
    const StepRow* CurrentRow() const;
    void RunGated(const StepGate& gate, std::function<void()> action);

    std::vector<StepRow> rows_;  // parallel to `steps` when the mode gave a table
    bool adPending_ = false;

    bool levelStarted_ = false;  // the first step has begun; no step ticks before that
    bool levelFinished_ = false;
};

}  // namespace ws
