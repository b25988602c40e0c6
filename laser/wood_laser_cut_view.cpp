#include "laser/wood_laser_cut_view.h"

#include "engine/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "screens/tutorial_swipe.h"
#include "screens/ui_kit.h"
#include "services/ad_placements.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"

namespace ws {

void WoodLaserCutView::Show() {
    gameObject().SetActive(true);
}

void WoodLaserCutView::Hide() {
    gameObject().SetActive(false);
}

void WoodLaserCutView::SetFinishButtonEnabled(bool flag) {
    if (finishButton) finishButton->gameObject().SetActive(flag);
}

bool WoodLaserCutView::finishButtonEnabled() const {
    return finishButton && finishButton->gameObject().activeSelf();
}

void WoodLaserCutView::Finish() {
    AfterInterstitial(AdPlacements::Placement_WoodlaserCutDone, &OnFinish);
}

void WoodLaserCutView::ResetState() {
    AfterInterstitial(AdPlacements::Placement_WoodlaserCutReset, &OnReset);
}

void WoodLaserCutView::AfterInterstitial(const char* placement, std::function<void()>* action) {
    if (adPending_) return;
    adPending_ = true;
    LifeToken life = lifeToken();
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
        AdsManager::Instance(world()), placement,
        [this, life, action] {
            if (life.expired()) return;
            adPending_ = false;
            if (*action) (*action)();
        },
        true, true);
}

WoodLaserCutView& MakeWoodLaserCutView(World& world, Transform* parent, Canvas*& canvas) {
    canvas = &UIKit::MakeCanvas(world, parent, "Laser Cut Screen", 10);
    auto& view = canvas->gameObject().AddComponent<WoodLaserCutView>();
    Transform* row = &UIKit::MakeTopRow(world, &canvas->transform(), "Top Row", 260).transform();
    Button& reset = UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Reset", Vector2(-360, 0), Vector2(280, 130), Palette::orange, "RESET", 60));
    Button& done = UIKit::GuardAgainstDoubleTaps(UIKit::MakeButton(
        world, row, "Button Done", Vector2(360, 0), Vector2(280, 130), Palette::green, "DONE", 60));
    WoodLaserCutView* self = &view;
    reset.onClick.Add([self] { self->ResetState(); });
    done.onClick.Add([self] { self->Finish(); });
    view.resetButton = &reset;
    view.finishButton = done.GetComponent<RectTransform>();
    Transform* bottom = &UIKit::MakeBottomRow(world, &canvas->transform(), "Hint Row", 420).transform();
    view.tutorialSwipe = &MakeTutorialSwipe(world, bottom, {0, 0});
    canvas->gameObject().SetActive(false);
    return view;
}

}  // namespace ws
