#pragma once
// The daily bonus: 25 day tiles with the coins of each day of the cycle, today's lit. While a
// bonus is due the player claims it, or claims it twice over for a rewarded ad; otherwise the
// popup counts down to the next midnight and offers to skip the wait for a rewarded ad. Claiming
// moves the bonus time to the next midnight and the cycle on by one day (round again after day
// 25), flies the coins to the counter and counts them in.
//
// The day moves on only when its coins come, in the same save: a doubled claim waits for the ad's
// reward and leaves the bonus claimable when none comes, and a claim's interstitial runs before the
// day is used up. A payout once started always finishes: the popup can't be closed under it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/sequence/sequence.h"
#include "screens/daily_bonus/daily_bonus_utility.h"
#include "screens/popup_ui.h"

namespace ws {

class CanvasGroup;
class CollectParticles;
class DailyBonusAnimation;
class DailyBonusElement;
class GameObject;
class Text;
class Transform;
class UIImage;
class World;
struct Sprite;

class DailyBonusView : public PopupUI {
public:
    static constexpr float kBackgroundOpacity = 0.8f;
    static constexpr float kBannerDelay = 0.15f;

    std::shared_ptr<Sprite> receivedElementBgSprite, pendingElementBgSprite, currentElementBgSprite;
    Color normalBgColor{0.93f, 0.80f, 0.62f, 1};
    GameObject* blocker = nullptr;  // while coins are paid
    GameObject* claimButton = nullptr;
    GameObject* claimX2Button = nullptr;
    GameObject* nextDayButton = nullptr;
    GameObject* nothanksButton = nullptr;
    GameObject* clockObject = nullptr;
    Text* textTime = nullptr;
    GameObject* readyObject = nullptr;  // in the countdown's place while the bonus is due
    CollectParticles* collectParticles = nullptr;  // made at the first claim when null
    Transform* targetCoinTransform = nullptr;  // the counter's coin, found at the claim when null
    std::vector<DailyBonusElement*> elements;
    // True when the player opened the popup; the game flow clears it when it opens it by itself.
    bool showInterAds = false;
    std::vector<int> bonus{DailyBonusUtility::kDefaultBonus.begin(), DailyBonusUtility::kDefaultBonus.end()};
    DailyBonusAnimation* animation = nullptr;
    UIImage* backgroundImage = nullptr;  // the dim backdrop
    float timeFromCountdown = 0;
    float remainingTime = 0;
    float remainingTimeFromCountdown = 0;
    int previousRemainingTimeInt = 0;  // the whole seconds shown; -1 once the wait has run out
    std::string stringBuilder;

    void Show() override;
    // Close and no-thanks: an interstitial first when the player opened it and has come far enough.
    void Close();
    // Claim (1) and claim x2 (2).
    void ClaimCurrentBonus(int multiplier);
    // The next-day rewarded ad: the bonus becomes claimable at once.
    void ClaimNextDayBonus();
    void UpdateElementState();
    void UpdateTimeState();

    // The cycle's day as the tiles show it: the profile's, brought into the cycle.
    int CurrentDay() const;
    // Coins are on their way.
    bool isPaying() const { return paying_; }
    // The coins of the last claim, multiplied when it was doubled.
    int lastReward() const { return lastReward_; }

protected:
    void Awake() override;
    void Update() override;

private:
    Sequence PayOut(int multiplier, bool waitForInterstitial);
    void HideNow();
    // The cycle one day on; the coins of the day it leaves.
    int MoveCycleOn(int multiplier);

    bool paying_ = false;
    bool closing_ = false;  // an interstitial runs before the popup goes
    bool interstitialClosed_ = false;  // the claim's interstitial is over
    int lastReward_ = 0;
};

// The popup on its own canvas, hidden. Buttons: "Button Claim", "Button Claim X2", "Button Next Day",
// "Button No Thanks", "Button Close Daily Bonus"; tiles "Day 1" .. "Day 25".
DailyBonusView& MakeDailyBonusView(World& world, Transform* parent, int sortingOrder = 55);

}  // namespace ws
