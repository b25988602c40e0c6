/*
 * Builds the cutting screen and passes its two buttons on to the cut step. A tap goes through an
 * interstitial with its own placement, and then to the callback the step has assigned.
 */
#include "laser/wood_laser_cut_view.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/tutorial_swipe.h"
#include "screens/ui_kit.h"
#include "services/ad_placements.h"

namespace ws {

GameObject* WoodLaserCutView::FinishButtonObject() const {
    return finishButton ? &finishButton->gameObject() : nullptr;
}

void WoodLaserCutView::Finish() {
    // Passes the member's address rather than its present value; the step assigns the callback in
    // Initialize, after the screen is built.
    AfterInterstitial(AdPlacements::Placement_WoodlaserCutDone, &OnFinish);
}

void WoodLaserCutView::ResetState() {
    AfterInterstitial(AdPlacements::Placement_WoodlaserCutReset, &OnReset);
}

WoodLaserCutView& MakeWoodLaserCutView(World& world, Transform* parent, Canvas*& canvas) {
    canvas = &UIKit::MakeCanvas(world, parent, "Laser Cut Screen", 10);
    auto& view = canvas->gameObject().AddComponent<WoodLaserCutView>();
    Transform* row = &UIKit::MakeTopRow(world, &canvas->transform(), "Top Row", 260).transform();
    Button& reset = UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Reset", Vector2(-360, 0), Vector2(280, 130), Palette::orange, Texts::kReset, 60));
    Button& done = UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Done", Vector2(360, 0), Vector2(280, 130), Palette::green, Texts::kDone, 60));
    // The lambdas outlive this function, so they hold a copy of the view's pointer.
    WoodLaserCutView* self = &view;
    reset.onClick.Add([self] { self->ResetState(); });
    done.onClick.Add([self] { self->Finish(); });
    view.resetButton = &reset;
    view.finishButton = done.GetComponent<RectTransform>();
    Transform* bottom = &UIKit::MakeBottomRow(world, &canvas->transform(), "Hint Row", 420).transform();
    view.tutorialSwipe = &MakeTutorialSwipe(world, bottom, {0, 0});
    // Hidden once its rows and buttons are in place; the step's Begin calls Show.
    canvas->gameObject().SetActive(false);
    return view;
}

}  // namespace ws
