/*
 * Shows a card once the painting is done and passes its two buttons on to OnNextlevel and OnHome.
 * Begin brings the card up and the step then waits, as only End marks it completed.
 * MakeWoodPaintEvaluateStep builds the card and fills in the button pointers, which must be set
 * before Initialize hooks up the clicks.
 */
#include "painting/wood_paint_evaluate_step.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "screens/ui_kit.h"

namespace ws {

void WoodPaintEvaluateStep::Initialize() {
    if (nextBoardButton) nextBoardButton->onClick.Add([this] { OnNextLevel(); });
    if (homeButton)
        homeButton->onClick.Add([this] {
            // Looked up at the click, so OnHome may be set after Initialize; while it is empty the
            // button does nothing.
            if (OnHome) OnHome();
        });
}

void WoodPaintEvaluateStep::StartLevel() {
    isCompleted = false;
    if (finishedCard) finishedCard->SetActive(false);
}

void WoodPaintEvaluateStep::Begin() {
    if (finishedCard) finishedCard->SetActive(true);
}

void WoodPaintEvaluateStep::End() {
    if (finishedCard) finishedCard->SetActive(false);
    isCompleted = true;
}

void WoodPaintEvaluateStep::OnNextLevel() {
    if (OnNextlevel) OnNextlevel();
}

WoodPaintEvaluateStep& MakeWoodPaintEvaluateStep(World& world, Transform* parent, int sortingOrder) {
    GameObject& go = world.CreateGameObject("stepEvaluate", parent);
    auto& step = go.AddComponent<WoodPaintEvaluateStep>();
    Canvas& canvas = UIKit::MakeCanvas(world, &go.transform(), "Board Finished", sortingOrder);
    Transform* row = &UIKit::MakeBottomRow(world, &canvas.transform(), "Card Row", 230).transform();
    UIImage& card = UIKit::MakePanel(world, row, "Card", Vector2(0), Vector2(960, 360), Palette::paper);
    Transform* face = card.transform().parent();
    Text& title = UIKit::MakeLabel(world, face, Texts::kBoardFinished, 68, Palette::ink);
    title.rectTransform().Stretch(Vector2(20, 210), Vector2(20, 30));
    step.nextBoardButton = &UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, face, "Button Next Board", Vector2(200, -60), Vector2(440, 150), Palette::green, Texts::kNextBoard, 56));
    step.homeButton = &UIKit::GuardAgainstDoubleTaps(
        UIKit::MakeButton(world, face, "Button Go Home", Vector2(-240, -60), Vector2(340, 150), Palette::wood, Texts::kHome, 56));
    step.finishedCard = &canvas.gameObject();
    // The whole canvas is switched, so panel, title and buttons come and go together. It starts
    // hidden because it is built along with the level, long before the step begins.
    canvas.gameObject().SetActive(false);
    return step;
}

}  // namespace ws
