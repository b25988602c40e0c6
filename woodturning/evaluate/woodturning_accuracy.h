#pragma once
// The turned log scored against its target: the profile's collider outline against the pattern's
// edge collider outline, both in the log's local frame (below the axis, the same x origin).
#include "core/game_utils.h"

namespace ws {

class AnimationCurve;
class Random;
class WoodShapeController;
struct PatternConstructor;

// GameUtils::CalculateWoodturningAccuracy over the log's collider points and the pattern's edge
// collider points. Without a pattern the whole piece counts as a miss (logged).
WoodturningAccuracy CalculateWoodturningAccuracy(const WoodShapeController& woodShapeController,
                                                 const PatternConstructor* patternConstructor,
                                                 const AnimationCurve* curve, Random* random = nullptr);

}  // namespace ws
