#pragma once
// A step's panel comes up a moment after the step begins, once the piece has settled: hidden now,
// shown `delay` seconds of game time later. The wait belongs to `owner` (the step) and goes with
// it; a step that ends first stops it through the handle, so a panel it hid stays hidden.
#include "engine/sequence/sequence_runner.h"

namespace ws {

class Component;
class GameObject;

struct GameUtility {
    static SequenceHandle SetActiveDelay(Component& owner, GameObject& target, float delay, bool active);
};

}  // namespace ws
