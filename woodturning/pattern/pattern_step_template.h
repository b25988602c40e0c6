#pragma once
// Builds the pattern step under the lathe level's root: the step, its screen with the pattern and
// pattern-colour rows, wired to the log of `set`. DONE and RESET go to `onNext` and `onReset`.
#include <functional>

#include "engine/world.h"

namespace ws {

struct LatheSet;
class WoodturningPatternPaintStep;

WoodturningPatternPaintStep& MakePatternStep(World& world, Transform* root, const LatheSet& set,
                                             std::function<void()> onNext, std::function<void()> onReset);

}  // namespace ws
