#pragma once
// Stand-in steps so a whole level can be played before a mode's real tools exist: each shows a
// full-screen card with the step's name, the level being played and a big DONE button. The
// evaluation stand-in shows the result line and a NEXT button where the completion screen will go.
#include <functional>
#include <string>

#include "core/level/step_base.h"

namespace ws {

class Button;
class LevelCompletedUIView;
class LevelHandler;
class Canvas;
class Text;

class PlaceholderStep : public StepBase {
public:
    std::string stepName;
    // The step's screen; the handler lists it among its canvases.
    Canvas* canvas = nullptr;
    // The title card's second line: the level or target being played.
    Text* textLevel = nullptr;
    Button* buttonDone = nullptr;
    // What DONE does; End() when unset. A mode may route it through its handler instead.
    std::function<void()> onDone;

    int beginCount = 0;
    int updateCount = 0;  // OnUpdate calls since Begin

    void Initialize() override {}
    void Release() override {}
    void StartLevel() override;
    void ClearLevel() override {}
    void Begin() override;
    void End() override;
    void OnUpdate(float dt) override;

    // The handler hands the level's name over at StartLevel, as real steps get the level's data.
    void SetLevelName(const std::string& name);
    bool isShowing() const;
};

// The evaluation stand-in: with the shared completion screen it opens that with its stand-in
// result (the screen asks and continues); without one its own button reads NEXT and leaves the
// level through OnNext with the reward.
class PlaceholderEvaluateStep : public PlaceholderStep {
public:
    LevelCompletedUIView* completionView = nullptr;
    std::string mode;  // the completion screen's mode ("woodlaser", "woodcarve")

    Text* textAccuracy = nullptr;
    Text* textReward = nullptr;

    // Coins per percent of accuracy; the handler sets maxReward / 100.
    float rewardMultiplier = 1;
    // The result the stand-in reports until the mode measures a real one.
    float accuracy = 100;
    // Raised by NEXT with the reward; the handler wires it to its NextLevel, which pays it.
    std::function<void(int coins)> OnNext;

    void Begin() override;
    void ClearLevel() override;

    int reward() const;
};

// Points the stand-in at the handler's completion screen (when it has one), whose continue and
// retry end the level; Disconnect forgets the handler again when it goes, as the screen stays.
void ConnectCompletionScreen(LevelHandler& handler, PlaceholderEvaluateStep& step, const std::string& mode);
void DisconnectCompletionScreen(LevelHandler& handler);

// Builds a stand-in step on its own object under `parent`, its screen hidden until Begin.
PlaceholderStep& MakePlaceholderStep(World& world, Transform* parent, const std::string& stepName,
                                     int sortingOrder = 10);
// The same for the evaluation, on an object named "stepEvaluate".
PlaceholderEvaluateStep& MakePlaceholderEvaluateStep(World& world, Transform* parent, int sortingOrder = 10);

}  // namespace ws
