/*
 * Runs a chest-picking round from Show to Close. Show resets the counters, draws the prizes and
 * starts the entrance; a chest click spends a key and starts one ProcessOpenChest sequence, and
 * several of these may overlap. payouts_ counts the sequences still running, and Close only notes
 * the wish in closeWhenPaid_ while that count is above zero. With no keys left and chests still
 * closed, the ad button and the close button appear, and a watched ad refills the keys.
 */
#include "screens/reward_chest/reward_chest_popup.h"

#include <optional>

#include "core/audio/audio_utils.h"
#include "engine/game_object.h"
#include "engine/math/random.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "screens/coin_gift.h"
#include "screens/level_completed/collect_particles.h"
#include "screens/reward_chest/chest_item.h"
#include "screens/reward_chest/open_chest_popup_animation.h"
#include "screens/ui_kit.h"
#include "services/ad_placements.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"

namespace ws {

void RewardChestPopup::Show() {
    // Coin flights are made once and kept, so later showings reuse them.
    for (size_t i = 0; i < collectParticlesPool.size(); ++i)
        if (!collectParticlesPool[i])
            collectParticlesPool[i] =
                &CoinGift::MakeCoinFlight(world(), &transform(), "Coin Flight " + std::to_string(i + 1));
    chestIndex = 0;
    remainingTime = kKeys;
    closeWhenPaid_ = false;
    SetRewardButton(false);
    SetCloseButton(false);
    for (ChestItem* chest : chests)
        if (chest) chest->ResetState();
    PopulateRewards();
    // Needs the key count set above; called earlier it would draw what the last round left.
    ShowKeys();
    PopupUI::Show();
    if (backgroundImage) {
        Tweens::Kill(*backgroundImage);
        backgroundImage->color.a = 0;
        Tweens::Fade(*backgroundImage, kBackgroundOpacity, PopupUI::kShowFadeSeconds);
    }
    if (animation) animation->Animate();
    Tweens::NewSequence(world()).AppendInterval(kPopupSoundDelay).AppendCallback([] {
        AudioUtils::PlayPopupOpen();
    }).SetTarget(*this);
}

void RewardChestPopup::PopulateRewards() {
    rewards = ChestRewards::Populate(random ? *random : Random::Default());
    bestPrize = rewards.bestPrize;
    if (bestPrizeText) bestPrizeText->text = std::to_string(bestPrize);
}

void RewardChestPopup::OnChestClick(int index) {
    if (!IsShowing() || index < 0 || index >= kChestCount || !chests[index]) return;
    ChestItem& chest = *chests[index];
    if (chest.isOpen()) return;  // paid already; the key stays
    if (remainingTime <= 0 || chestIndex >= kChestCount) {
        AudioUtils::PlayButtonClick();  // locked
        return;
    }
    ++chestIndex;
    --remainingTime;
    ShowKeys();
    chest.PlayAnimation();
    // The opening number is passed by value, because chestIndex may have moved on by the time this
    // payout resumes.
    StartSequence(*this, ProcessOpenChest(chest, chestIndex));
    AudioUtils::PlayUnlockCoin();
    // True after the third and sixth chest. After the ninth there is nothing left to offer, and
    // its payout closes the popup.
    if (remainingTime == 0 && chestIndex < kChestCount) {
        SetRewardButton(true);
        if (closeButtonCanvasGroup) {
            closeButtonCanvasGroup->gameObject().SetActive(true);
            closeButtonCanvasGroup->alpha = 0;
            closeButtonCanvasGroup->blocksRaycasts = true;
            // The delay lets the coins and the ad offer come first; a way out without the ad
            // follows.
            Tweens::Fade(*closeButtonCanvasGroup, 1, kCloseButtonFade).SetDelay(kCloseButtonDelay);
        }
    }
}

Sequence RewardChestPopup::ProcessOpenChest(ChestItem& chest, int opened) {
    ++payouts_;
    const bool last = opened == kChestCount;
    if (last && blocker) blocker->SetActive(true);
    co_await WaitSeconds(kOpenDelay);
    const int reward = rewards.RewardOf(opened);
    chest.ShowCoinReward(reward, true);
    // Chests 1, 2 and 3 take flights 0, 1 and 2, and chest 4 takes flight 0 again, so the three
    // chests of one set of keys do not share a flight.
    CollectParticles* flight = collectParticlesPool[(opened - 1) % 3];
    {
        // The counter comes up over the dim to take the coins, and goes back once they are in.
        std::optional<CoinGift::LiftedCounter> lifted;
        if (backgroundImage) lifted.emplace(world(), backgroundImage->transform());
        if (flight) {
            Transform& at = chest.transform();
            CoinGift::FlyCoins(world(), *flight, at.childCount() > 1 ? *at.GetChild(1) : at, targetCoinTransform);
        }
        // Without a flight the wait is still made, with the standard length, so the count keeps
        // its timing.
        co_await WaitSeconds(flight ? flight->lifeTime : CoinGift::kFlightLifeTime);
        co_await CoinGift::CountIn(world(), *this, reward, "reward chest " + std::to_string(opened));
    }
    // Must come before Close, which would otherwise see this payout as still running and only put
    // the closing off.
    --payouts_;
    if (last) {
        if (blocker) blocker->SetActive(false);
        Close();
    } else if (closeWhenPaid_ && payouts_ == 0) {
        Close();
    }
}

void RewardChestPopup::ButtonOpen3More_Clicked() {
    if (!IsShowing() || remainingTime > 0 || chestIndex >= kChestCount) return;
    // The ad's answer can come after the popup was closed or destroyed, so the token is tested
    // first and the conditions of the tap are checked again.
    LifeToken life = lifeToken();
    AdsManager::Instance(world()).ShowRewardAds(AdPlacements::Placement_ThreeMoreChest, [this, life] {
        if (!IsAlive(life) || !IsShowing() || remainingTime > 0 || chestIndex >= kChestCount) return;
        AudioUtils::PlayClaimCoin();
        remainingTime = kKeys;
        ShowKeys();
        SetRewardButton(false);
        SetCloseButton(false);
        AnalyticsManager::Instance(world()).LogEvent("open_3more_chests");
    });
}

void RewardChestPopup::Close() {
    // Makes a repeated call harmless: OnClose is raised once for each closing.
    if (!IsShowing()) return;
    // Coins on their way land first: the popup goes with the last of them.
    if (payouts_ > 0) {
        closeWhenPaid_ = true;
        return;
    }
    PopupUI::Hide();
    if (OnClose) OnClose();
}

void RewardChestPopup::ShowKeys() {
    // With 2 keys left, images 0 and 1 are gold and image 2 is dimmed.
    for (int i = 0; i < kKeys; ++i)
        if (keyImages[i]) keyImages[i]->color = i < remainingTime ? Palette::gold : Color(0.6f, 0.56f, 0.5f, 0.5f);
}

void RewardChestPopup::SetRewardButton(bool shown) {
    if (!rewardButtonRectTransform) return;
    rewardButtonRectTransform->gameObject().SetActive(shown);
    if (shown && animation)
        animation->PulseRewardButton(*rewardButtonRectTransform);
    else
        Tweens::Kill(rewardButtonRectTransform->transform());
}

void RewardChestPopup::SetCloseButton(bool shown) {
    if (!closeButtonCanvasGroup) return;
    // Stops a fade still waiting out its delay, which would later raise the alpha of a hidden
    // button.
    Tweens::Kill(*closeButtonCanvasGroup);
    closeButtonCanvasGroup->alpha = shown ? 1 : 0;
    closeButtonCanvasGroup->gameObject().SetActive(shown);
}

}  // namespace ws
