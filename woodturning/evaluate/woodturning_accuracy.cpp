#include "woodturning/evaluate/woodturning_accuracy.h"

#include <vector>

#include "core/level/pattern_collection.h"
#include "engine/log.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {

WoodturningAccuracy CalculateWoodturningAccuracy(const WoodShapeController& woodShapeController,
                                                 const PatternConstructor* patternConstructor,
                                                 const AnimationCurve* curve, Random* random) {
    std::vector<Vector2> target;
    if (patternConstructor)
        target = patternConstructor->EdgeColliderPoints();
    else
        Log::Error("The turned piece has no target to be measured against");
    return GameUtils::CalculateWoodturningAccuracy(woodShapeController.colliderPoints, target, curve, random);
}

}  // namespace ws
