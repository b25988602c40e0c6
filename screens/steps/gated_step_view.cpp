/*
 * Switches a step's screen and its finish button on and off through their game objects, and lets
 * through one interstitial request at a time.
 */
#include "screens/steps/gated_step_view.h"

#include "engine/game_object.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"

namespace ws {

void GatedStepView::Show() {
    gameObject().SetActive(true);
}

void GatedStepView::Hide() {
    gameObject().SetActive(false);
}

void GatedStepView::SetFinishButtonEnabled(bool flag) {
    if (GameObject* button = FinishButtonObject()) button->SetActive(flag);
}

bool GatedStepView::finishButtonEnabled() const {
    const GameObject* button = FinishButtonObject();
    return button && button->activeSelf();
}

void GatedStepView::AfterInterstitial(const char* placement, std::function<void()>* action) {
    if (adPending_) return;
    adPending_ = true;
    LifeToken life = lifeToken();
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
        AdsManager::Instance(world()), placement,
        [this, life, action] {
            // The view may be gone by the time the advertisement ends, so the token is checked
            // before any member is touched. The flag clears before the action runs, so the action
            // may ask again.
            if (life.expired()) return;
            adPending_ = false;
            if (*action) (*action)();
        },
        true, true);
}

}  // namespace ws
