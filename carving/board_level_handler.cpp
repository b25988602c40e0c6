/*
 * Starts a board level by handing its data to the mode's steps and the evaluation first, and only
 * then starting the steps and beginning the first one.
 */
#include "carving/board_level_handler.h"

#include "carving/evaluate/piece_show_step.h"
#include "screens/placeholder_step.h"

namespace ws {

void BoardLevelHandler::StartLevel() {
    if (!levelProperty) ReportMissingLevelData("levelProperty");
    HandLevelToSteps();
    if (PieceShowStep* evaluate = evaluation()) {
        evaluate->level = levelProperty;
        // maxReward counts in percent, so 150 becomes a multiplier of 1.5.
        evaluate->rewardMultiplier = static_cast<float>(maxReward) / 100.0f;
        evaluate->playerLevel = PlayerLevel();
    }
    StartSteps();
    BeginFirstStep();
}

void BoardLevelHandler::ClearLevel() {
    ClearSteps();
}

void BoardLevelHandler::Release() {
    RestoreCamera();
    DisconnectCompletionScreen(*this);
    ReleaseSteps();
}

void BoardLevelHandler::OnStepBegin(StepBase& step) {
    LevelHandler::OnStepBegin(step);
    if (&step == evaluation() && OnEvaluate) OnEvaluate();
}

}  // namespace ws
