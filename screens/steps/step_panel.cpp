/*
 * Builds a step's canvas with its two buttons and its tool row, and returns pointers to them; the
 * struct owns none of these objects.
 */
#include "screens/steps/step_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/ui_kit.h"

namespace ws {

StepPanel MakeStepPanel(World& world, Transform* parent, const std::string& name,
                        std::function<void()> onNext, std::function<void()> onReset, int sortingOrder) {
    StepPanel panel;
    Canvas& canvas = UIKit::MakeCanvas(world, parent, name, sortingOrder);
    Transform* row = &UIKit::MakeTopRow(world, &canvas.transform(), "Top Row", 260).transform();
    // The row has no size of its own, so positions count from its centre: RESET spans x from -500
    // to -220 and DONE from 220 to 500.
    panel.buttonReset = &UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Reset", Vector2(-360, 0), Vector2(280, 130), Palette::orange, Texts::kReset, 60));
    panel.buttonDone = &UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Done", Vector2(360, 0), Vector2(280, 130), Palette::green, Texts::kDone, 60));
    // Either callback may be empty, and is then not attached.
    if (onNext) panel.buttonDone->onClick.Add(std::move(onNext));
    if (onReset) panel.buttonReset->onClick.Add(std::move(onReset));
    panel.toolRow = &UIKit::MakeBottomRow(world, &canvas.transform(), "Tool Row", kToolRowFromBottom);
    panel.canvas = &canvas;
    canvas.gameObject().SetActive(false);
    return panel;
}

}  // namespace ws
