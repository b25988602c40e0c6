#pragma once
// Builds the lathe level's evaluation step: the backdrop that hides the lathe while the piece is
// shown off, and the confetti over it.
#include "engine/world.h"

namespace ws {

struct LatheSet;
class WoodturningEvaluateStep;

namespace EvaluateStepNames {
inline constexpr const char* kStep = "stepEvaluate";
inline constexpr const char* kBackdrop = "Evaluate Backdrop";
inline constexpr const char* kConfetti = "Confetti";
}  // namespace EvaluateStepNames

// The step measures and presents `set`'s log. The handler still sets patternPrefab and
// rewardMultiplier at StartLevel and wires openCompletion, closeCompletion and keepProduct.
WoodturningEvaluateStep& MakeEvaluateStep(World& world, Transform* root, const LatheSet& set);

}  // namespace ws
