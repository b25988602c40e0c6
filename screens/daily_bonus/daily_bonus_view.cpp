/*
 * Runs the daily bonus popup: the state of the tiles, the countdown and the claims.
 * UpdateElementState draws the tiles from the profile's day, UpdateTimeState picks the claim or
 * the waiting controls from its bonus time, and Update runs the countdown in between.
 * ClaimCurrentBonus starts PayOut, directly or from a rewarded ad, and PayOut waits for ads, sets
 * the next bonus time, moves the day on and counts the coins in. `paying_` and `closing_` keep
 * claims and closes from overlapping.
 */
#include "screens/daily_bonus/daily_bonus_view.h"

#include <memory>
#include <optional>

#include "core/audio/audio_utils.h"
#include "core/profile/user_data.h"
#include "core/time/wall_clock.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "screens/coin_gift.h"
#include "screens/daily_bonus/daily_bonus_animation.h"
#include "screens/daily_bonus/daily_bonus_element.h"
#include "screens/level_completed/collect_particles.h"
#include "services/ads_manager.h"
#include "services/ads_manager_ext.h"
#include "services/remote_config_manager.h"

namespace ws {

namespace {

void SetShown(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

bool InterstitialOnClose() {
    // With no profile the level counts as 1, so a threshold of 2 or more means no ad.
    const int level = UserData::current ? UserData::current->woodturningLevel : 1;
    return level >= RemoteConfigManager::Values().levelShowInterOnClosePopup.Value;
}

}  // namespace

void DailyBonusView::Awake() {
    UpdateElementState();
    UpdateTimeState();
}

void DailyBonusView::Show() {
    showInterAds = true;
    closing_ = false;
    PopupUI::Show();
    if (backgroundImage) {
        // An earlier fade still running would go on writing the alpha that is reset next.
        Tweens::Kill(*backgroundImage);
        backgroundImage->color.a = 0;
        Tweens::Fade(*backgroundImage, kBackgroundOpacity, PopupUI::kShowFadeSeconds);
    }
    // Read again at every showing, since the bonus may have come due while the popup was hidden.
    UpdateElementState();
    UpdateTimeState();
    if (animation) animation->Animate();
    AudioUtils::PlayPopupOpen();
}

int DailyBonusView::CurrentDay() const {
    const int stored = UserData::current ? UserData::current->dailyBonusIndex : 0;
    // In a 25-day cycle a stored 27 gives 2, the third day. With no profile it is the first day,
    // 0.
    return DailyBonusUtility::CycleIndex(stored, static_cast<int>(bonus.size()));
}

void DailyBonusView::UpdateElementState() {
    if (UserData::current) {
        UserData& profile = *UserData::current;
        // A day past the cycle (a file edited by hand, a longer cycle of another version) goes round.
        if (const int day = CurrentDay(); day != profile.dailyBonusIndex) {
            Log::Warning("Daily bonus: day " + std::to_string(profile.dailyBonusIndex) + " is not in the " +
                         std::to_string(bonus.size()) + "-day cycle; day " + std::to_string(day) + " is used");
            // Corrected in the loaded profile only; nothing is saved here.
            profile.dailyBonusIndex = day;
        }
    }
    const int day = CurrentDay();
    for (size_t i = 0; i < elements.size(); ++i) {
        DailyBonusElement* tile = elements[i];
        if (!tile) continue;
        const int index = static_cast<int>(i);
        // A tile beyond the end of the table stays without an amount.
        if (tile->text) tile->text->text = i < bonus.size() ? std::to_string(bonus[i]) : "";
        if (index < day)
            tile->SetState(DailyBonusElement::kReceived, receivedElementBgSprite, normalBgColor);
        else if (index == day)
            tile->SetState(DailyBonusElement::kCurrent, currentElementBgSprite, Colors::White);
        else
            tile->SetState(DailyBonusElement::kPending, pendingElementBgSprite, normalBgColor);
    }
}

void DailyBonusView::UpdateTimeState() {
    const float r = DailyBonusUtility::GetRemainingTime();
    // The second value stays fixed as the base from which Update works out the first.
    remainingTime = remainingTimeFromCountdown = r;
    const bool due = r <= 0;
    SetShown(claimButton, due);
    SetShown(claimX2Button, due);
    SetShown(nextDayButton, !due);
    SetShown(nothanksButton, !due);
    SetShown(clockObject, !due);
    SetShown(readyObject, due);
    if (textTime) textTime->gameObject().SetActive(!due);
    if (due) {
        // -1 marks that the due state is already on show, so Update doesn't come back here every
        // frame.
        previousRemainingTimeInt = -1;
        return;
    }
    // A new wait: its own run-out is watched for again, however many came before it.
    timeFromCountdown = static_cast<float>(world().time().realtimeSinceStartup());
    // The cast drops the fraction: 59.9 seconds read 00:00:59.
    previousRemainingTimeInt = static_cast<int>(r);
    DailyBonusUtility::ToHourMinuteSecond(stringBuilder, previousRemainingTimeInt);
    if (textTime) textTime->text = stringBuilder;
}

void DailyBonusView::Update() {
    if (remainingTime > 0) {
        const float now = static_cast<float>(world().time().realtimeSinceStartup());
        // Worked out from a fixed start rather than by summing frames, so no error builds up: 100
        // s left at time 20 is 70 s at time 50.
        remainingTime = remainingTimeFromCountdown - (now - timeFromCountdown);
        const int whole = static_cast<int>(remainingTime);
        // The text is rebuilt only when the whole second changes.
        if (remainingTime > 0 && whole != previousRemainingTimeInt) {
            previousRemainingTimeInt = whole;
            DailyBonusUtility::ToHourMinuteSecond(stringBuilder, whole);
            if (textTime) textTime->text = stringBuilder;
        }
    }
    // When the countdown runs out, UpdateTimeState asks the wall clock again. If that still gives
    // a wait, a new countdown starts from it.
    if (remainingTime <= 0 && previousRemainingTimeInt != -1) UpdateTimeState();
}

void DailyBonusView::Close() {
    if (!IsShowing() || closing_ || paying_) return;
    AdsManager& ads = AdsManager::Instance(world());
    if (!showInterAds || !InterstitialOnClose()) {
        HideNow();
        ads.ShowCollapsibleBanner(AdPlacements::Placement_CloseDailyBonus, kBannerDelay);
        return;
    }
    // Refuses another close, and any claim, until the ad's callback has run.
    closing_ = true;
    // The popup may be destroyed before the ad ends, so the callback checks this token before it
    // touches `this`.
    LifeToken life = lifeToken();
    AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
        ads, AdPlacements::Placement_CloseDailyBonus,
        [this, life] {
            if (!IsAlive(life)) return;
            closing_ = false;
            HideNow();
        },
        true, true);
}

void DailyBonusView::HideNow() {
    PopupUI::Hide();
}

void DailyBonusView::ClaimCurrentBonus(int multiplier) {
    if (!IsShowing() || paying_ || closing_ || !UserData::current || !DailyBonusUtility::IsDue()) return;
    if (multiplier == 2) {
        // Today is used up only once the ad has paid: an ad that fails or is closed early leaves
        // the bonus as it was, claimable.
        LifeToken life = lifeToken();
        AdsManager::Instance(world()).ShowRewardAds(AdPlacements::Placement_X2DailyBonus, [this, life] {
            // Checked again because time has passed under the ad: the popup may be gone or hidden,
            // or another claim may be under way.
            if (!IsAlive(life) || !IsShowing() || paying_ || !DailyBonusUtility::IsDue()) return;
            paying_ = true;
            // A claim paid for with a rewarded ad doesn't wait for an interstitial as well.
            StartSequence(*this, PayOut(2, false));
        });
        return;
    }
    // Set before the sequence starts, so a second tap finds it already on.
    paying_ = true;
    StartSequence(*this, PayOut(1, showInterAds && InterstitialOnClose()));
}

void DailyBonusView::ClaimNextDayBonus() {
    if (!IsShowing() || paying_ || closing_ || !UserData::current || DailyBonusUtility::IsDue()) return;
    LifeToken life = lifeToken();
    AdsManager::Instance(world()).ShowRewardAds(AdPlacements::Placement_NextDay, [this, life] {
        if (!IsAlive(life) || !UserData::current || DailyBonusUtility::IsDue()) return;
        // Only the wait is skipped: the day stays the same and no coins are paid until the player
        // claims. UpdateTimeState then swaps in the claim buttons.
        UserData::current->SetDailyBonusTime(DailyBonusUtility::SkippedBonusTime(WallClock::Current().Now()));
        UserData::Save();
        UpdateTimeState();
    });
}

int DailyBonusView::MoveCycleOn(int multiplier) {
    UserData& profile = *UserData::current;
    const int day = CurrentDay();
    // The reward is for the day being left: with kDefaultBonus, index 4 and multiplier 2 give 2 *
    // 500 = 1000.
    const int reward = day < static_cast<int>(bonus.size()) ? multiplier * bonus[day] : 0;
    // After index 24 of 25 comes 0, so the tiles then start again with day 1 as the current one.
    profile.dailyBonusIndex = DailyBonusUtility::CycleIndex(day + 1, static_cast<int>(bonus.size()));
    return reward;
}

Sequence DailyBonusView::PayOut(int multiplier, bool waitForInterstitial) {
    // Nothing more is taken while the claim goes on (paying_ refuses a second claim too). The day
    // itself moves on together with its coins, once the ads are over: a game paused under the ad
    // (and saved there) keeps the bonus to claim rather than losing it.
    SetShown(blocker, true);
    // Kept from before MoveCycleOn changes the index, as the tile the coins leave from and the log
    // entry belong to the day being paid.
    const int day = CurrentDay();
    AdsManager& ads = AdsManager::Instance(world());
    if (waitForInterstitial) {
        // Cleared before the ad is asked for, so that a callback that runs at once isn't
        // overwritten.
        interstitialClosed_ = false;
        LifeToken life = lifeToken();
        AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(
            ads, AdPlacements::Placement_CloseDailyBonus,
            [this, life] {
                if (IsAlive(life)) interstitialClosed_ = true;
            },
            true, true);
        co_await WaitUntil([this] { return interstitialClosed_; });
    }
    // A rewarded ad pays while it is still on screen: the coins fly once it has gone.
    co_await WaitUntil([&ads] { return !ads.rewarded.showing; });

    // From here the bonus is no longer due, and UpdateTimeState replaces the claim buttons with
    // the new countdown.
    UserData::current->SetDailyBonusTime(DailyBonusUtility::NextBonusTime(WallClock::Current().Now()));
    UpdateTimeState();
    if (!collectParticles) collectParticles = &CoinGift::MakeCoinFlight(world(), &transform(), "Coin Flight");
    lastReward_ = MoveCycleOn(multiplier);
    UpdateElementState();
    {
        // The counter comes up over the dim to take the coins, and goes back once they are in.
        std::optional<CoinGift::LiftedCounter> lifted;
        // Optional because lifting needs a backdrop to sit above. It is destroyed at the end of
        // this block, after both waits.
        if (backgroundImage) lifted.emplace(world(), backgroundImage->transform());
        if (collectParticles && day < static_cast<int>(elements.size()) && elements[day]) {
            Transform& tile = elements[day]->transform();
            // Child 1 is the coin picture in a tile built by MakeTile; a tile with fewer children
            // sends the coins from its own middle.
            CoinGift::FlyCoins(world(), *collectParticles, tile.childCount() > 1 ? *tile.GetChild(1) : tile,
                               targetCoinTransform);
        }
        // One coin's flight time, so the counting starts about when the first coins arrive.
        co_await WaitSeconds(collectParticles ? collectParticles->lifeTime : CoinGift::kFlightLifeTime);
        co_await CoinGift::CountIn(world(), *this, lastReward_, "daily bonus day " + std::to_string(day + 1));
    }
    SetShown(blocker, false);
    // Close is refused up to this point, so the popup can't be closed by its buttons halfway
    // through a payment.
    paying_ = false;
}

}  // namespace ws
