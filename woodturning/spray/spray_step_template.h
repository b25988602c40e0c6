#pragma once
// Builds the lathe level's spray step: the step, the spray can with its label, puff and hiss, the
// finger brush, the proxy the can aims at, the can's two resting places and the step's screen with
// the tool switch and the colours the player may use.
#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace ws {

struct LatheSet;
struct ItemData;
class WoodturningSprayPaintStep;

// Where the can waits between strokes: low on the screen, in front of the piece, turned down so a
// stroke's first puff from there lands on the bench rather than the wood.
struct SprayCanRest {
    static constexpr Vector3 kLeft{-3.3f, -7.0f, -10.0f};
    static constexpr Vector3 kRight{3.3f, -7.0f, -10.0f};
    static constexpr Vector3 kEulerLeft{32, 18, 0};
    static constexpr Vector3 kEulerRight{32, -18, 0};
};

WoodturningSprayPaintStep& MakeSprayStep(World& world, Transform* root, const LatheSet& set,
                                         std::function<void()> onNext, std::function<void()> onReset);

}  // namespace ws
