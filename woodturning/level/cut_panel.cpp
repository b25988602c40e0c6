/*
 * Builds the cut step's two buttons in a row at the top of their own canvas and wires the caller's
 * callbacks to them. The canvas comes back inactive, and the returned panel holds pointers to it
 * and to both buttons so the caller can show and drive them.
 */
#include "woodturning/level/cut_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/ui_kit.h"

namespace ws {

CutPanel MakeCutPanel(World& world, Transform* parent, std::function<void()> onNext,
                      std::function<void()> onReset, int sortingOrder) {
    CutPanel panel;
    Canvas& canvas = UIKit::MakeCanvas(world, parent, "Cut Screen", sortingOrder);
    // Up top under the coins, clear of the chisel: the finger works the lower half of the screen.
    Transform* row = &UIKit::MakeTopRow(world, &canvas.transform(), "Top Row", 260).transform();
    panel.buttonReset = &UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Reset", Vector2(-360, 0), Vector2(280, 130), Palette::orange, "RESET", 60));
    panel.buttonDone = &UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Done", Vector2(360, 0), Vector2(280, 130), Palette::green, "DONE", 60));
    // An empty callback is not added, so the button still appears but has nothing from the caller
    // to run.
    if (onNext) panel.buttonDone->onClick.Add(std::move(onNext));
    if (onReset) panel.buttonReset->onClick.Add(std::move(onReset));
    panel.canvas = &canvas;
    canvas.gameObject().SetActive(false);
    return panel;
}

}  // namespace ws
