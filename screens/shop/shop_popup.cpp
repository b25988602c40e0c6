/*
 * Runs the shop popup: which tab buttons stand in the row, which panel is up, and how the popup
 * opens and closes. Show, ShowIndex and ShowDelayed all pass through Select, which picks the
 * panel, and then ShowInternal, which refreshes the skin views and plays the opening. Close
 * chooses between an interstitial and a banner, and CloseInternal fades the popup out. closing_ is
 * true from an accepted close to the end of the fade, and ShowInternal clears it.
 */
#include "screens/shop/shop_popup.h"

#include <string>

#include "core/game_hooks.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "screens/shop/skin_customize_ui_view.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/remote_config_manager.h"

namespace ws {

namespace {

// The icon of a tab button: its first child's image.
UIImage* TabIcon(UIImage& tab) {
    Transform& t = tab.transform();
    return t.childCount() > 0 ? t.GetChild(0)->gameObject().GetComponent<UIImage>() : nullptr;
}

}  // namespace

// Every button is switched off first, so the row depends on the list alone. An index that is out
// of range or has no button is logged and skipped, and leaves no gap in the row.
void ShopPopup::SetTabIndicesEnabled(const std::vector<int>& tabIndices) {
    for (UIImage* tab : buttonImages)
        if (tab) tab->gameObject().SetActive(false);
    availableTabIndices.clear();
    for (int i : tabIndices) {
        if (i < 0 || i >= static_cast<int>(buttonImages.size()) || !buttonImages[i]) {
            Log::Warning("The shop has no tab " + std::to_string(i));
            continue;
        }
        buttonImages[i]->gameObject().SetActive(true);
        availableTabIndices.push_back(i);
    }
    if (tabSpacing <= 0) return;
    // Half the row's length in slots, which centres it on x = 0: four tabs at a spacing of 200
    // give 1.5, so the buttons land at -300, -100, 100 and 300.
    const float middle = (static_cast<float>(availableTabIndices.size()) - 1) / 2;
    for (size_t k = 0; k < availableTabIndices.size(); ++k) {
        RectTransform& rect = RectTransform::Of(buttonImages[availableTabIndices[k]]->gameObject());
        rect.anchoredPosition.x = (static_cast<float>(k) - middle) * tabSpacing;
    }
}

bool ShopPopup::Select(int index) {
    if (index < 0 || index >= static_cast<int>(views.size()) || !views[index]) {
        Log::Warning("The shop has no tab " + std::to_string(index) + " to show");
        return false;
    }
    // The old panel goes off only once the new index has passed the check, so a failed call
    // changes nothing. The range test also covers the initial selectedIndex of -1.
    if (selectedIndex != index && selectedIndex >= 0 && selectedIndex < static_cast<int>(views.size()) &&
        views[selectedIndex])
        views[selectedIndex]->SetActive(false);
    views[index]->SetActive(true);
    selectedIndex = index;
    for (int i = 0; i < static_cast<int>(buttonImages.size()); ++i) {
        UIImage* tab = buttonImages[i];
        if (!tab) continue;
        const bool on = i == index;
        tab->color = on ? colorSelected : colorUnselected;
        // The icon takes the colour its tab does not have, so the two swap together.
        if (UIImage* icon = TabIcon(*tab)) icon->color = on ? colorUnselected : colorSelected;
    }
    return true;
}

bool ShopPopup::Show(int index) {
    // The index is a place in the shown row, not a tab number: with availableTabIndices {2, 3},
    // Show(0) opens tab 2, while ShowIndex(0) opens tab 0 even if its button is hidden.
    if (index < 0 || index >= static_cast<int>(availableTabIndices.size())) {
        Log::Warning("The shop has no available tab at " + std::to_string(index) + " (" +
                     std::to_string(availableTabIndices.size()) + " shown); it stays closed");
        return false;
    }
    if (!Select(availableTabIndices[index])) return false;
    ShowInternal();
    return true;
}

bool ShopPopup::ShowIndex(int index) {
    if (!Select(index)) return false;
    ShowInternal();
    return true;
}

void ShopPopup::ShowInternal() {
    StopAllSequences(*this);
    closing_ = false;
    showInterAdsOnCloseShop = true;
    // Days and levels move on between two visits: every open judges the gated skins afresh.
    for (SkinCustomizeUIView* view : skinViews)
        if (view) view->Refresh();
    PopupUI::Show();
    PlayShowAnimation(popupRectTransform, canvasGroup, backgroundImage, kBackgroundOpacity);
    if (GameUtils::cashInfoUpdater) GameUtils::cashInfoUpdater();
}

void ShopPopup::ShowDelayed(int index, float delay) {
    StopAllSequences(*this);
    gameObject().SetActive(true);
    // The popup is active during the wait but can't be seen or tapped. If Show then fails, the
    // object is switched off again, or it would stay active at alpha 0.
    if (canvasGroup) {
        Tweens::Kill(*canvasGroup);
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
    }
    StartSequence(*this, [](ShopPopup& self, int index, float delay) -> Sequence {
        co_await WaitSeconds(delay);
        if (self.canvasGroup) self.canvasGroup->interactable = true;
        if (!self.Show(index)) self.gameObject().SetActive(false);
        // Has to follow Show, because ShowInternal sets the flag to true.
        self.showInterAdsOnCloseShop = false;
    }(*this, index, delay));
}

void ShopPopup::Close() {
    // closing_ drops further taps while the ad or the fade is under way, so one visit can't start
    // two closes.
    if (!IsShowing() || closing_) return;
    AdsManager& ads = AdsManager::Instance(world());
    const int level = UserData::current ? UserData::current->woodturningLevel : 1;
    if (showInterAdsOnCloseShop && level >= RemoteConfigManager::Values().levelShowInterOnClosePopup.Value) {
        closing_ = true;
        // The callback may run after the popup is gone; the token is checked before any member is
        // touched.
        LifeToken life = lifeToken();
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
            ads, AdPlacements::Placement_CloseShop,
            [this, life] {
                if (IsAlive(life)) CloseInternal();
            },
            true, true);
    } else {
        CloseInternal();
        ads.ShowCollapsibleBanner(AdPlacements::Placement_CloseShop, kBannerDelay);
    }
}

void ShopPopup::CloseInternal() {
    StopAllSequences(*this);
    closing_ = true;
    // With no canvas group there is nothing to fade, so the popup hides at once.
    if (!canvasGroup) {
        closing_ = false;
        PopupUI::Hide();
        return;
    }
    Tweens::Kill(*canvasGroup);
    canvasGroup->interactable = false;
    Tweens::Fade(*canvasGroup, 0.0f, kCloseFadeSeconds).OnComplete([this] {
        closing_ = false;
        // Restored before hiding, since the group was made untappable for the fade only.
        canvasGroup->interactable = true;
        PopupUI::Hide();
    });
}

// Passing an empty function takes the level's callback back from the views, after which
// HoldsLevelSkins returns false.
void ShopPopup::SetLevelSkins(UpdateSkin updateSkin) {
    for (SkinCustomizeUIView* view : skinViews)
        if (view) view->updateSkin = updateSkin;
}

bool ShopPopup::HoldsLevelSkins() const {
    for (const SkinCustomizeUIView* view : skinViews)
        if (view && view->updateSkin) return true;
    return false;
}

}  // namespace ws
