#pragma once
// The screen a level's step shows: RESET and DONE up top under the coins, both going through the
// level handler (which decides whether an advertisement comes first), and a row along the bottom
// for the step's own tools, under the player's thumb and clear of the piece.
#include <functional>
#include <string>

#include "engine/world.h"

namespace ws {

class Button;
class Canvas;
class RectTransform;

struct StepPanel {
    Canvas* canvas = nullptr;
    Button* buttonDone = nullptr;
    Button* buttonReset = nullptr;
    // Centred `kToolRowFromBottom` units above the bottom edge; tools are placed from it.
    RectTransform* toolRow = nullptr;
};

constexpr float kToolRowFromBottom = 205;

// Hidden until its step begins.
StepPanel MakeStepPanel(World& world, Transform* parent, const std::string& name,
                        std::function<void()> onNext, std::function<void()> onReset, int sortingOrder = 10);

}  // namespace ws
