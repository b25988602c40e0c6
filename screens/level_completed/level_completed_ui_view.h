#pragma once
// The screen every mode ends a level on. It counts the accuracy up from 0, lights up to three
// stars over the finished piece, shows the coins won and offers to multiply them on a sweeping
// multiplier bar for a rewarded ad. Going on flies the coins into the coin counter and counts them
// up there, shows an interstitial and hands the coins back to the mode through OnNext: the screen
// shows and asks, whoever leaves the level pays.
//
// One opening hands its coins over once, through one OnNext, whatever the player taps or the ad
// networks report twice; answers meant for an earlier opening are dropped.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence.h"

namespace ws {

class Camera;
class CanvasGroup;
class CollectParticles;
class GlowStar;
class RectTransform;
class RewardMulBar;
class Text;
class Transform;
class UIImage;
struct CompletionRequest;

class LevelCompletedUIView : public Component {
public:
    static constexpr float kFadeSeconds = 0.35f;
    static constexpr float kSecondStarDelay = 0.2f;  // real seconds
    static constexpr float kThirdStarDelay = 0.35f;
    static constexpr float kGoNextDelay = 2.6f;
    static constexpr float kButtonSlideSeconds = 0.2f;
    static constexpr float kClaimAdDelay = 0.4f;  // real seconds
    static constexpr float kCoinSoundInterval = 0.12f;

    std::string mode;
    GameObject* blocker = nullptr;
    Camera* camera = nullptr;
    RectTransform* canvasRectTransform = nullptr;
    std::vector<GlowStar*> glowStars;  // three, under one parent
    RectTransform* accuracyCard = nullptr;  // the stars hang below it
    Text* textAccuracy = nullptr;
    UIImage* imageProgress = nullptr;
    Text* textReward = nullptr;
    Text* textRewardClaimed = nullptr;
    // Each carries a CanvasGroup for its fade.
    RectTransform* buttonClaimX3 = nullptr;
    RectTransform* buttonRetry = nullptr;
    RectTransform* buttonKeep = nullptr;
    RewardMulBar* rewardMulBar = nullptr;
    Text* textGoNext = nullptr;  // inside a parent of its own, shown and hidden as one
    Text* textNote = nullptr;    // the request's note, hidden when it has none
    Transform* sourceCoinTransform = nullptr;
    CollectParticles* collectParticleCoin = nullptr;
    // Kept for a reward button that pulses; this screen doesn't.
    AnimationCurve rewardButtonScaleCurve;
    float rewardButtonScaleTarget = 1.25f;
    float rewardButtonScaleDuration = 1;
    // Starting over earns nothing.
    std::function<void()> OnRetry;
    // Going on, with the coins the player collected (the reward, multiplied when claimed).
    std::function<void(int coins)> OnNext;
    float accuracy = 0;  // 0 to 100
    float rewardMultiplier = 3;
    float accuracyThresholds_1 = 0;
    float accuracyThresholds_2 = 0;
    float accuracyThresholds_3 = 0;
    Vector3 glowStarWorldPosition{0};
    std::function<void()> KeepProduct;
    Vector2 buttonClaimX3_StartPos{0};
    Vector2 buttonKeep_StartPos{0};
    bool productKept = false;
    bool claimX3 = false;
    int reward = 0;

    // Takes the two buttons' authored places; runs by itself on the first Open.
    void Initialize();
    // Copies the request onto the screen and opens it with the request's flags.
    void Show(const CompletionRequest& request);
    void Open(bool productKept, bool claimX3);
    void Close();
    void ClaimX3();
    void KeepIt();
    void GoNext();
    void Retry();
    void SetState();

    bool isOpen() const;
    // The coins are on their way; nothing more can change the payout.
    bool isCollecting() const { return collecting_; }
    // Coins per opening before any multiplier: accuracy times the multiplier, cut to a whole number.
    int BaseReward() const;
    // How long the count-up runs for a result.
    static float CountUpSeconds(float accuracy);

protected:
    void Update() override;

private:
    Sequence CountUp();
    Sequence RequestClaim(int opening);
    Sequence CollectCoins();
    void ShowButtons();
    void ShowCount(float count);
    void ScheduleCollectCoins();
    void OnClaimRewarded(int multiplier);
    // The counter shows the profile's coins and `coins` more, as they land.
    void CountOnCounter(int coins);
    void HandOver(int coins);
    void ResetBar();
    void PlaceStars();
    void SetBlocker(bool on);
    static CanvasGroup* GroupOf(RectTransform* button);
    Transform* RewardParent() const;
    Transform* GoNextParent() const;

    bool initialized_ = false;
    int opening_ = 0;  // counts Opens: ad answers carry the opening they were asked in
    float count_ = 0;
    bool claimRequested_ = false;  // the short wait between the claim tap and the ad
    bool collecting_ = false;
    bool payoutStarted_ = false;
    bool landed_ = false;  // every coin of this opening is on the counter
    int counted_ = 0;      // coins of this opening the counter shows on top of the profile's
    bool nextSent_ = false;
    bool retried_ = false;
};

// The completion screen on a canvas of its own at `sortingOrder` (above the levels' screens and
// the coin counter, so the coins fly over it), hidden until shown.
LevelCompletedUIView& MakeLevelCompletedUIView(World& world, Transform* parent, int sortingOrder);

}  // namespace ws
