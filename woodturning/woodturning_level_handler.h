#pragma once
// A lathe level: cut, sand, spray, pattern, decal, then the evaluation. Until the lathe tools
// exist each step is a stand-in screen whose DONE button goes through NextState, as the real
// panels' next buttons will.
#include <memory>

#include "core/level/level_handler.h"
#include "core/level/pattern_collection.h"
#include "engine/world.h"

namespace ws {

class PlaceholderStep;
class PlaceholderEvaluateStep;

class WoodturningLevelHandler : public LevelHandler {
public:
    PlaceholderStep* stepCut = nullptr;
    PlaceholderStep* stepSponge = nullptr;
    PlaceholderStep* stepSpray = nullptr;
    PlaceholderStep* stepPattern = nullptr;
    PlaceholderStep* stepDecal = nullptr;
    PlaceholderEvaluateStep* stepEvaluate = nullptr;

    // The target shape; set by the game flow after Initiate and before StartLevel.
    std::shared_ptr<const PatternContructor> indicatedPattern;
    int maxReward = 0;

    void Initiate() override;
    void StartLevel() override;
    void ClearLevel() override;
    void Release() override;

    // The panels' next action: ends the current step; ending the decal step is the moment the
    // piece goes to be judged.
    void NextState();
    void NextLevel();
};

Template MakeWoodturningLevelHandlerTemplate();

}  // namespace ws
