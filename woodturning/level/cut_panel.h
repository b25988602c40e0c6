#pragma once
// The cut step's screen: DONE finishes the turning, RESET puts a fresh blank on the lathe. Both
// go through the level handler, which decides whether an advertisement comes first.
#include <functional>

#include "engine/world.h"

namespace ws {

class Button;
class Canvas;

struct CutPanel {
    Canvas* canvas = nullptr;
    Button* buttonDone = nullptr;
    Button* buttonReset = nullptr;
};

// Hidden until the cut step begins.
CutPanel MakeCutPanel(World& world, Transform* parent, std::function<void()> onNext,
                      std::function<void()> onReset, int sortingOrder = 10);

}  // namespace ws
