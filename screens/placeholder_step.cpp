/*
 * Builds and runs simple level steps, each with one card screen and one big button. Begin shows
 * the screen; End hides it and marks the step completed. The evaluation step takes one of two ways
 * in Begin: with a completion screen connected it sends that a request and leaves its own card
 * hidden, otherwise it fills in the accuracy and reward lines and shows the card.
 * ConnectCompletionScreen and DisconnectCompletionScreen are a pair around the handler's lifetime.
 */
#include "screens/placeholder_step.h"

#include "core/locale/text_localize.h"
#include "screens/level_completed/completion_request.h"
#include "screens/level_completed/level_completed_ui_view.h"

#include <cmath>

#include "core/level/level_handler.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/ui_kit.h"

namespace ws {

namespace {

// A hidden full-screen canvas with the backdrop, a title card and the level line under it, and one
// big button at the bottom; fills the step's screen fields.
void BuildStepScreen(World& world, PlaceholderStep& step, const std::string& title, int sortingOrder,
                     const char* buttonName, TextKey caption, Color buttonColor) {
    Canvas& canvas = UIKit::MakeCanvas(world, &step.transform(), title + " Screen", sortingOrder);
    Transform* root = &canvas.transform();
    auto& backdrop = UIKit::MakeStretched(world, root, "Backdrop").gameObject().AddComponent<UIImage>();
    backdrop.sprite = world.Get<UIKitSprites>().backdrop();
    UIKit::MakePanel(world, root, "Title Card", Vector2(0, 560), Vector2(900, 260), Palette::wood);
    UIKit::MakeLabel(world, root->Find("Title Card"), title, 96, Colors::White);
    RectTransform& levelRow = UIKit::MakeRect(world, root, "Level", Vector2(0, 365), Vector2(900, 110));
    step.textLevel = &UIKit::MakeLabel(world, &levelRow.transform(), "", 64, Palette::ink);
    step.buttonDone = &UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, root, buttonName, Vector2(0, -620), Vector2(640, 220), buttonColor, caption, 96));
    step.canvas = &canvas;
    canvas.gameObject().SetActive(false);
}

// A step without a canvas still keeps its counters and its completed flag; it just has nothing to
// show.
void ShowScreen(Canvas* canvas, bool on) {
    if (canvas) canvas->gameObject().SetActive(on);
}

}  // namespace

// Clears what End set, so the same step object can be played again in the next level. Begin leaves
// the flag alone.
void PlaceholderStep::StartLevel() {
    isCompleted = false;
}

void PlaceholderStep::Begin() {
    // beginCount adds up over the step's whole life, while updateCount starts again at each Begin.
    ++beginCount;
    updateCount = 0;
    ShowScreen(canvas, true);
}

void PlaceholderStep::End() {
    ShowScreen(canvas, false);
    isCompleted = true;
}

void PlaceholderStep::OnUpdate(float) {
    ++updateCount;
}

void PlaceholderStep::SetLevelName(const std::string& name) {
    if (textLevel) textLevel->text = name;
}

// Reports on the step's own canvas, so it stays false for an evaluation step that opened the
// completion screen instead.
bool PlaceholderStep::isShowing() const {
    return canvas && canvas->gameObject().activeSelf();
}

void PlaceholderEvaluateStep::Begin() {
    if (completionView) {
        CompletionRequest request;
        request.mode = mode;
        request.accuracy = accuracy;
        request.rewardMultiplier = rewardMultiplier;
        request.accuracyThresholds_1 = 50;
        request.accuracyThresholds_2 = 70;
        request.accuracyThresholds_3 = 85;
        request.glowStarWorldPosition = Vector3(0, 2, 0);
        // The counters are kept by hand because this path returns before PlaceholderStep::Begin,
        // which would also show the step's own card.
        beginCount += 1;
        updateCount = 0;
        completionView->Show(request);
        return;
    }
    // lround goes to the nearest whole percent, so 87.5 reads as 88. The reward is worked out from
    // the unrounded accuracy.
    if (textAccuracy)
        Localize(*textAccuracy, Texts::kAccuracyValue, {std::to_string(static_cast<int>(std::lround(accuracy)))});
    if (textReward) Localize(*textReward, Texts::kPlusCoins, {std::to_string(reward())});
    // Called last, so both lines hold their new text before the card appears.
    PlaceholderStep::Begin();
}

// Takes the completion screen down with the level if it is still open, as it is not part of this
// step's own canvas.
void PlaceholderEvaluateStep::ClearLevel() {
    if (completionView && completionView->isOpen()) completionView->Close();
}

// Halves round away from zero: 85 percent at 0.5 coins each is 42.5 and pays 43. The card's text
// and the NEXT button both call this, so they agree as long as the fields don't change in between.
int PlaceholderEvaluateStep::reward() const {
    return static_cast<int>(std::lround(accuracy * rewardMultiplier));
}

void ConnectCompletionScreen(LevelHandler& handler, PlaceholderEvaluateStep& step, const std::string& mode) {
    LevelCompletedUIView* view = handler.levelCompleteView;
    // With no screen nothing is changed, and the step falls back to its own card and OnNext.
    if (!view) return;
    step.completionView = view;
    step.mode = mode;
    // Both callbacks hold the handler by reference, so they must be cleared with
    // DisconnectCompletionScreen before the handler is destroyed.
    view->OnNext = [&handler](int coins) { handler.NextLevel(coins); };
    // Retry leaves through the same NextLevel call, with 0 coins.
    view->OnRetry = [&handler] { handler.NextLevel(0); };
}

void DisconnectCompletionScreen(LevelHandler& handler) {
    if (LevelCompletedUIView* view = handler.levelCompleteView) {
        view->OnNext = nullptr;
        view->OnRetry = nullptr;
    }
}

PlaceholderStep& MakePlaceholderStep(World& world, Transform* parent, const std::string& stepName,
                                     int sortingOrder) {
    auto& step = world.CreateGameObject(stepName, parent).AddComponent<PlaceholderStep>();
    step.stepName = stepName;
    BuildStepScreen(world, step, stepName, sortingOrder, "Button Done", Texts::kDone, Palette::green);
    PlaceholderStep* self = &step;
    // The button lives in the step's tree, so `self` outlives every click it can deliver.
    step.buttonDone->onClick.Add([self] {
        // onDone replaces End rather than adding to it: a handler that sets it has to see to End
        // itself, or the screen stays up and the step never counts as completed.
        if (self->onDone)
            self->onDone();
        else
            self->End();
    });
    return step;
}

PlaceholderEvaluateStep& MakePlaceholderEvaluateStep(World& world, Transform* parent, int sortingOrder) {
    auto& step = world.CreateGameObject("stepEvaluate", parent).AddComponent<PlaceholderEvaluateStep>();
    step.stepName = "stepEvaluate";
    // This also fills step.canvas and step.buttonDone, which the lines below rely on.
    BuildStepScreen(world, step, "LEVEL COMPLETE", sortingOrder, "Button Next", Texts::kNext, Palette::orange);
    Transform* root = &step.canvas->transform();
    UIImage& card =
        UIKit::MakePanel(world, root, "Result Card", Vector2(0, 40), Vector2(860, 520), Palette::paper);
    Transform* cardRoot = card.transform().parent();
    RectTransform& accuracyRow =
        UIKit::MakeRect(world, cardRoot, "Accuracy", Vector2(0, 110), Vector2(780, 140));
    step.textAccuracy = &UIKit::MakeLabel(world, &accuracyRow.transform(), Texts::kAccuracy, 80, Palette::ink);
    RectTransform& rewardRow = UIKit::MakeRect(world, cardRoot, "Reward", Vector2(0, -90), Vector2(780, 140));
    step.textReward = &UIKit::MakeLabel(world, &rewardRow.transform(), "", 72, Palette::orange);
    PlaceholderEvaluateStep* self = &step;
    step.buttonDone->onClick.Add([self] {
        // Unlike DONE, this does not call End; without OnNext a tap does nothing. The reward is
        // computed at the tap, from the values of that moment.
        if (self->OnNext) self->OnNext(self->reward());
    });
    return step;
}

}  // namespace ws
