/*
 * Assembles the pattern step and its screen and ties them together both ways: the step holds the
 * screen's object to show and hide it, and the view on that object holds the step to send it the
 * player's choices.
 */
#include "woodturning/pattern/pattern_step_template.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/steps/step_panel.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/pattern/pattern_panel.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"

namespace ws {

namespace {

constexpr float kRowWidth = 1040;
constexpr float kRowOffset = 80;  // each row's centre above and below the tool row's

}  // namespace

WoodturningPatternPaintStep& MakePatternStep(World& world, Transform* root, const LatheSet& set,
                                             std::function<void()> onNext, std::function<void()> onReset) {
    GameObject& go = world.CreateGameObject("stepPattern", root);
    auto& step = go.AddComponent<WoodturningPatternPaintStep>();
    step.subjectRenderer = set.logRenderer;
    StepPanel panel =
        MakeStepPanel(world, &go.transform(), "Pattern Screen", std::move(onNext), std::move(onReset));
    step.gameObjectUI = &panel.canvas->gameObject();
    // Put on the canvas object itself, because the step's panel() looks for the view on
    // gameObjectUI.
    auto& view = panel.canvas->gameObject().AddComponent<WoodturningPatternUIView>();
    view.stepPattern = &step;
    Transform* tools = &panel.toolRow->transform();
    // The view's Initialize makes no buttons until both rows have their content, so both must be
    // set.
    view.patternRow = MakeItemButtonRow(world, tools, "Pattern Row", Vector2(0, kRowOffset), kRowWidth);
    view.colorRow = MakeItemButtonRow(world, tools, "Pattern Color Row", Vector2(0, -kRowOffset), kRowWidth);
    return step;
}

}  // namespace ws
