/*
 * Connects the cut screen's two buttons to the step by way of the ad layer: a tap calls Finish or
 * ResetState, each hands over a lambda, and that lambda runs the matching callback.
 * MakeWoodCarveCutScreen builds the panel and links its buttons to the view; whoever owns the
 * screen still sets OnFinish and OnReset.
 */
#include "carving/cut/wood_carve_cut_ui_view.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "screens/steps/step_panel.h"
#include "services/ad_placements.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"

namespace ws {

void WoodCarveCutUIView::Show() {
    gameObject().SetActive(true);
}

void WoodCarveCutUIView::Hide() {
    gameObject().SetActive(false);
}

void WoodCarveCutUIView::SetFinishButtonEnabled(bool flag) {
    if (finishButton) finishButton->SetActive(flag);
}

void WoodCarveCutUIView::Finish() {
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
        AdsManager::Instance(world()), AdPlacements::Placement_WoodcarveCutDone,
        [this] {
            if (OnFinish) OnFinish();
        },
        true, true);
}

void WoodCarveCutUIView::ResetState() {
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
        AdsManager::Instance(world()), AdPlacements::Placement_WoodcarveCutReset,
        [this] {
            if (OnReset) OnReset();
        },
        true, true);
}

CarveCutScreen MakeWoodCarveCutScreen(World& world, Transform* parent, int sortingOrder) {
    CarveCutScreen screen;
    // The shared step panel, whose buttons already guard against double taps.
    StepPanel panel = MakeStepPanel(world, parent, "Carve Cut Screen", nullptr, nullptr, sortingOrder);
    // The view sits on the canvas's own object, so Show and Hide switch the whole canvas.
    WoodCarveCutUIView* view = &panel.canvas->gameObject().AddComponent<WoodCarveCutUIView>();
    panel.buttonDone->onClick.Add([view] { view->Finish(); });
    panel.buttonReset->onClick.Add([view] { view->ResetState(); });
    view->finishButton = &panel.buttonDone->gameObject();
    screen.view = view;
    screen.canvas = panel.canvas;
    screen.buttonReset = panel.buttonReset;
    screen.buttonDone = panel.buttonDone;
    return screen;
}

}  // namespace ws
