/*
 * Builds the clean step's screen and passes its two buttons on to the step. A tap goes from the
 * button to the view, through the interstitial gate, and then to the callback the step has set.
 */
#include "carving/clean/wood_carve_clean_ui_view.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/steps/step_panel.h"
#include "screens/tutorial_swipe.h"
#include "screens/ui_kit.h"
#include "services/ad_placements.h"

namespace ws {

// Null until the screen builder has assigned the button, so the gate can't reach DONE before then.
GameObject* WoodCarveCleanUIView::FinishButtonObject() const {
    return buttonFinish ? &buttonFinish->gameObject() : nullptr;
}

void WoodCarveCleanUIView::Finish() {
    AfterInterstitial(AdPlacements::Placement_WoodcarveCleanDone, &OnFinish);
}

void WoodCarveCleanUIView::ResetState() {
    AfterInterstitial(AdPlacements::Placement_WoodcarveCleanReset, &OnResetState);
}

CarveCleanScreen MakeWoodCarveCleanScreen(World& world, Transform* parent, int sortingOrder) {
    // The shared step panel, whose buttons already guard against double taps.
    StepPanel panel = MakeStepPanel(world, parent, "Carve Clean Screen", nullptr, nullptr, sortingOrder);
    auto& view = panel.canvas->gameObject().AddComponent<WoodCarveCleanUIView>();
    WoodCarveCleanUIView* self = &view;
    // The callbacks are looked up at the tap, so the step may set them after the screen is built.
    panel.buttonDone->onClick.Add([self] { self->Finish(); });
    panel.buttonReset->onClick.Add([self] { self->ResetState(); });
    view.buttonFinish = panel.buttonDone;
    view.buttonReset = panel.buttonReset;
    Transform* bottom = &UIKit::MakeBottomRow(world, &panel.canvas->transform(), "Hint Row", 420).transform();
    view.tutorialSwipe = &MakeTutorialSwipe(world, bottom, {0, 0}, Texts::kSwipeToSand);
    // Comes after `buttonFinish` is assigned, because FinishButtonObject finds the button through
    // it.
    view.SetFinishButtonEnabled(false);
    return {&view, panel.canvas};
}

}  // namespace ws
