#pragma once
// Builds the decal step under the lathe level's root: the step, its brush, the stamp's sound and
// its screen with the decal row, wired to the log of `set`. DONE and RESET go to `onNext` and
// `onReset`.
#include <functional>

#include "engine/world.h"

namespace ws {

struct LatheSet;
class WoodturningDecalPaintStep;

WoodturningDecalPaintStep& MakeDecalStep(World& world, Transform* root, const LatheSet& set,
                                         std::function<void()> onNext, std::function<void()> onReset);

}  // namespace ws
