#include "screens/level_completed/level_completed_ui_view.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_utils.h"
#include "core/locale/localize_manager.h"
#include "core/locale/text_localize.h"
#include "core/locale/texts.h"
#include "core/notifications.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world.h"
#include "screens/cash_info_view.h"
#include "screens/level_completed/collect_particles.h"
#include "screens/level_completed/completion_request.h"
#include "screens/level_completed/glow_star.h"
#include "screens/level_completed/reward_mul_bar.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"

namespace ws {

namespace {

// The stars' row is about this big: it is kept inside the portrait column and under a top banner.
constexpr Vector2 kStarRowHalf(260, 140);
constexpr float kTopBanner = 150;
constexpr float kStarMargin = 30;
// Room between the accuracy card and the tip of the tallest star under it, past the card's shadow.
constexpr float kCardGap = 20;
// A star's tip lies this share of its picture's height above the picture's centre.
constexpr float kStarTip = 0.45f;

void SetShown(Transform* t, bool on) {
    if (t) t->gameObject().SetActive(on);
}

// The centre of `t` in drawable pixels.
Vector3 PixelCentre(Transform& t) {
    if (auto* rect = t.gameObject().GetComponent<RectTransform>()) {
        auto corners = rect->GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return t.position();
}

}  // namespace

float LevelCompletedUIView::CountUpSeconds(float accuracy) {
    // 0.03 seconds a point, held between 1 and 2.5 seconds: 20 gives 0.6 and is raised to 1, 50
    // gives 1.5, and 90 gives 2.7 and is cut to 2.5.
    return std::clamp(0.03f * accuracy, 1.0f, 2.5f);
}

int LevelCompletedUIView::BaseReward() const {
    // Fractions of a coin are dropped: 87.5 at 3 coins a point is 262.5 and pays 262.
    return static_cast<int>(accuracy * rewardMultiplier);
}

bool LevelCompletedUIView::isOpen() const {
    return gameObject().activeSelf();
}

CanvasGroup* LevelCompletedUIView::GroupOf(RectTransform* button) {
    return button ? button->gameObject().GetComponent<CanvasGroup>() : nullptr;
}

Transform* LevelCompletedUIView::RewardParent() const {
    return textReward ? textReward->transform().parent() : nullptr;
}

Transform* LevelCompletedUIView::GoNextParent() const {
    return textGoNext ? textGoNext->transform().parent() : nullptr;
}

void LevelCompletedUIView::SetBlocker(bool on) {
    if (blocker) blocker->SetActive(on);
}

// Runs once, before any slide: a later call could record a button's shifted place as its start.
void LevelCompletedUIView::Initialize() {
    initialized_ = true;
    if (buttonClaimX3) buttonClaimX3_StartPos = buttonClaimX3->anchoredPosition;
    if (buttonKeep) buttonKeep_StartPos = buttonKeep->anchoredPosition;
}

void LevelCompletedUIView::Show(const CompletionRequest& request) {
    mode = request.mode;
    accuracy = request.accuracy;
    rewardMultiplier = request.rewardMultiplier;
    accuracyThresholds_1 = request.accuracyThresholds_1;
    accuracyThresholds_2 = request.accuracyThresholds_2;
    accuracyThresholds_3 = request.accuracyThresholds_3;
    glowStarWorldPosition = request.glowStarWorldPosition;
    KeepProduct = request.KeepProduct;
    if (textNote) {
        Localize(*textNote, request.note.key, request.note.args);
        textNote->gameObject().SetActive(!request.note.key.key.empty());
    }
    Open(request.productKept, request.claimX3);
}

void LevelCompletedUIView::Open(bool kept, bool claimed) {
    if (!initialized_) Initialize();
    // Coins already on their way from a previous opening are still handed over.
    if (collecting_) HandOver(reward);
    productKept = kept;
    claimX3 = claimed;
    reward = BaseReward();
    ++opening_;
    claimRequested_ = collecting_ = payoutStarted_ = landed_ = nextSent_ = retried_ = false;
    counted_ = 0;
    gameObject().SetActive(true);
    StopAllSequences(*this);
    Tweens::Kill(*this);
    if (collectParticleCoin) {
        if (ParticleSystem* coins = collectParticleCoin->particleSystem) coins->Stop(true);
        if (sourceCoinTransform) {
            auto* emitter = collectParticleCoin->gameObject().GetComponent<RectTransform>();
            Transform* layer = collectParticleCoin->transform().parent();
            if (emitter && layer) {
                Vector3 local = layer->InverseTransformPoint(PixelCentre(*sourceCoinTransform));
                emitter->anchoredPosition = Vector2(local);
            }
        }
        collectParticleCoin->lifeTime = 1.5f;
        collectParticleCoin->spawnRate = 30;
        collectParticleCoin->duration = 0.5f;
        collectParticleCoin->disappearThreshold = 0.05f;
        collectParticleCoin->UpdateProperties();
    }
    StartSequence(*this, CountUp());
}

void LevelCompletedUIView::Close() {
    // Closed mid-flight (the level is left), the coins the player was promised are handed over.
    if (collecting_ && !landed_) HandOver(reward);
    Tweens::Kill(*this);
    // The running sequences end by themselves as the screen goes inactive.
    gameObject().SetActive(false);
}

void LevelCompletedUIView::PlaceStars() {
    if (glowStars.empty() || !glowStars.front() || !glowStars.front()->transform().parent()) return;
    auto* row = glowStars.front()->transform().parent()->gameObject().GetComponent<RectTransform>();
    if (!row || !camera || !canvasRectTransform) return;
    const Vector3 v = camera->WorldToViewportPoint(glowStarWorldPosition);
    const Vector2 canvas = canvasRectTransform->rect().size();
    Vector2 at((v.x - 0.5f) * canvas.x, (v.y - 0.5f) * canvas.y);
    // Wherever the piece is, the stars stay in the portrait column and clear of a top banner.
    at.x = std::clamp(at.x, -540 + kStarRowHalf.x, 540 - kStarRowHalf.x);
    float top = canvas.y / 2 - kTopBanner - kStarRowHalf.y - kStarMargin;
    // On a wide window the piece stands higher on the screen than the card leaves room for: the
    // stars stay under the card, which is drawn over them and would hide their tips.
    if (accuracyCard) {
        float tip = 0;
        for (const GlowStar* star : glowStars)
            if (const auto* slot = star ? star->gameObject().GetComponent<RectTransform>() : nullptr)
                tip = std::max(tip, slot->anchoredPosition.y + kStarTip * slot->rect().size().y);
        const float cardBottom = accuracyCard->anchoredPosition.y - accuracyCard->rect().size().y / 2;
        top = std::min(top, cardBottom - kCardGap - tip);
    }
    at.y = std::clamp(at.y, std::min(top, -canvas.y / 2 + kStarRowHalf.y), top);
    row->anchoredPosition = at;
}

// Also the setter of the counting tween, which reads count_ back as its start. The reward is cut
// to whole coins just as in BaseReward, so the last step shows the same number.
void LevelCompletedUIView::ShowCount(float count) {
    count_ = count;
    if (imageProgress) imageProgress->fillAmount = count / 100;
    // Halves go to the even neighbour, as the default rounding mode does.
    if (textAccuracy) textAccuracy->text = std::to_string(std::lrint(count)) + "%";
    if (textReward) textReward->text = std::to_string(static_cast<int>(count * rewardMultiplier));
}

void LevelCompletedUIView::ResetBar() {
    if (!rewardMulBar) return;
    RewardMulBar& bar = *rewardMulBar;
    if (!bar.initialized()) bar.Initialize();
    // The lit cell gets its own colour back before currentCell is cleared, as its index is needed
    // for that.
    if (bar.currentCell && bar.currentCell->index < static_cast<int>(bar.colors.size()))
        bar.currentCell->SetColor(bar.colors[bar.currentCell->index]);
    bar.currentCell = nullptr;
    // With a value of 0, ClaimX3 and Update refuse a claim until the arrow has reached a cell.
    bar.value = 0;
    bar.Stop(false);
    bar.arrowTime = 0;
    bar.arrowDirection = 1;
    bar.gameObject().SetActive(false);
}

// Puts every part back to its opening state, runs the count and lights the stars, then hands over
// to ShowButtons. The blocker stays up all that time.
Sequence LevelCompletedUIView::CountUp() {
    SetBlocker(true);
    PlaceStars();
    for (GlowStar* star : glowStars)
        if (star) star->LightOff();
    for (RectTransform* button : {buttonClaimX3, buttonRetry, buttonKeep})
        if (button) {
            // A slide still running from SetState would pull the button away from the start
            // position set below.
            Tweens::Kill(*button);
            button->gameObject().SetActive(false);
        }
    if (buttonClaimX3) buttonClaimX3->anchoredPosition = buttonClaimX3_StartPos;
    if (buttonKeep) buttonKeep->anchoredPosition = buttonKeep_StartPos;
    // Fades still running from an earlier opening would bring back what is hidden here.
    for (RectTransform* button : {buttonClaimX3, buttonKeep})
        if (CanvasGroup* group = GroupOf(button)) Tweens::Kill(*group);
    if (Transform* goNext = GoNextParent()) {
        if (CanvasGroup* group = goNext->gameObject().GetComponent<CanvasGroup>()) {
            Tweens::Kill(*group);
            group->blocksRaycasts = false;
        }
        goNext->gameObject().SetActive(false);
    }
    SetShown(RewardParent(), true);
    ResetBar();
    ShowCount(0);

    Tween counting = Tweens::To<float>(
                         world(), [this] { return count_; }, [this](float c) { ShowCount(c); }, accuracy,
                         CountUpSeconds(accuracy))
                         .SetTarget(*this);
    // The second condition covers a result under the first threshold: with an accuracy of 30 and a
    // threshold of 50 the count never gets there, and the wait ends when the tween does.
    auto reachedOrOver = [this, counting] { return count_ >= accuracyThresholds_1 || !counting.IsActive(); };
    co_await WaitUntil(reachedOrOver);

    if (count_ >= accuracyThresholds_1) {
        // The stars follow the final result, not the count: they light while it still runs.
        const int stars = accuracy >= accuracyThresholds_3   ? 3
                          : accuracy >= accuracyThresholds_2 ? 2
                          : accuracy >= accuracyThresholds_1 ? 1
                                                             : 0;
        auto light = [this](size_t i) {
            if (i < glowStars.size() && glowStars[i]) glowStars[i]->LightOn();
        };
        if (stars > 0) {
            AudioUtils::PlayStars(stars);
            light(0);
        }
        if (stars >= 2) {
            co_await WaitRealSeconds(kSecondStarDelay);
            light(1);
        }
        if (stars >= 3) {
            co_await WaitRealSeconds(kThirdStarDelay);
            light(2);
        }
    }
    ShowButtons();
}

void LevelCompletedUIView::ShowButtons() {
    SetBlocker(false);
    // Taken from the final accuracy, as the count may still be running when the buttons come up.
    if (textRewardClaimed) textRewardClaimed->text = std::to_string(BaseReward());
    SetState();
    const int opening = opening_;
    if (CanvasGroup* claim = GroupOf(buttonClaimX3)) {
        claim->alpha = 0;
        // The bar appears once the claim button has faded in, and only if this is still the same
        // opening and the button is still on offer. From then on the button's amount follows the
        // arrow: a base of 262 shows 1310 over the x5.
        Tweens::Fade(*claim, 1, kFadeSeconds).OnComplete([this, opening] {
            if (opening != opening_ || !rewardMulBar || !buttonClaimX3->gameObject().activeSelf()) return;
            rewardMulBar->gameObject().SetActive(true);
            rewardMulBar->OnValueChanged = [this](int value) {
                if (textRewardClaimed) textRewardClaimed->text = std::to_string(value * BaseReward());
            };
        });
    }
    if (CanvasGroup* keep = GroupOf(buttonKeep)) {
        keep->alpha = 0;
        Tweens::Fade(*keep, 1, kFadeSeconds);
    }
    if (Transform* goNext = GoNextParent()) {
        goNext->gameObject().SetActive(true);
        if (textGoNext) textGoNext->color = Color(1, 1, 1, 1);
        if (CanvasGroup* group = goNext->gameObject().GetComponent<CanvasGroup>()) {
            group->alpha = 0;
            // Not tappable while it can't be seen: the offer gets its moment first.
            group->blocksRaycasts = false;
            Tweens::Fade(*group, 1, kFadeSeconds).SetDelay(kGoNextDelay).OnStart([group] {
                group->blocksRaycasts = true;
            });
        }
    }
}

void LevelCompletedUIView::SetState() {
    // Which buttons are left to offer, and the one that is left moves to the middle.
    auto place = [](RectTransform* button, bool shown, bool centred, Vector2 start) {
        if (!button) return;
        button->gameObject().SetActive(shown);
        if (!shown) return;
        if (centred)
            Tweens::AnchorPos(*button, Vector2(0, start.y), kButtonSlideSeconds);
        else
            button->anchoredPosition = start;
    };
    // Each button's fate depends on both flags. With neither set, both stand at their start
    // places; with just the product kept, Claim slides to the middle; with just the reward
    // claimed, Keep does; with both set, neither is shown.
    place(buttonKeep, !productKept, claimX3, buttonKeep_StartPos);
    place(buttonClaimX3, !claimX3, productKept, buttonClaimX3_StartPos);
    if (buttonRetry) buttonRetry->gameObject().SetActive(false);
}

// Worked out afresh each frame, so the code that changes these flags needn't touch the button.
void LevelCompletedUIView::Update() {
    // The claim takes taps only while there is a multiplier to claim and nothing else under way.
    if (CanvasGroup* claim = GroupOf(buttonClaimX3))
        claim->blocksRaycasts = !collecting_ && !claimRequested_ && !claimX3 && rewardMulBar &&
                                rewardMulBar->gameObject().activeInHierarchy() && rewardMulBar->value > 0;
}

void LevelCompletedUIView::ClaimX3() {
    if (!isOpen() || collecting_ || claimX3 || claimRequested_) return;
    if (!rewardMulBar || rewardMulBar->value <= 0) return;  // the arrow has not been over a cell yet
    // The arrow stops before the wait, since RequestClaim reads the multiplier after it.
    rewardMulBar->Stop(true);
    claimRequested_ = true;
    StartSequence(*this, RequestClaim(opening_));
}

// `opening` is passed by value and so keeps the number from the moment of the tap, while opening_
// may move on during the wait.
Sequence LevelCompletedUIView::RequestClaim(int opening) {
    co_await WaitRealSeconds(kClaimAdDelay);
    // Cleared before the ad is shown, so an ad that ends without a reward doesn't leave Claim and
    // Go Next locked.
    claimRequested_ = false;
    if (opening != opening_ || collecting_ || claimX3) co_return;
    const int multiplier = rewardMulBar ? rewardMulBar->value : 1;
    // The ad can outlast this view. The callback checks the token first, before it reads a member,
    // and carries the multiplier with it.
    LifeToken life = lifeToken();
    AdsManager::Instance(world()).ShowRewardAds(AdsManager::Placement_Mulbar,
                                                [this, life, opening, multiplier] {
                                                    if (!IsAlive(life) || opening != opening_ || !isOpen())
                                                        return;
                                                    OnClaimRewarded(multiplier);
                                                });
}

void LevelCompletedUIView::OnClaimRewarded(int multiplier) {
    if (claimX3) return;  // a network that reports the reward twice pays once
    // CollectCoins has fixed its total by then, so a larger reward would no longer be paid. During
    // the flight itself the new amount still counts, as the total is read after it.
    if (payoutStarted_) {
        Log::Warning("LevelCompletedUIView: the multiplied reward came after the coins were paid; dropped");
        return;
    }
    claimX3 = true;
    reward = multiplier * BaseReward();
    AudioUtils::PlayClaimCoin();
    if (textReward) textReward->text = std::to_string(reward);
    // Needs claimX3 already set: it hides Claim and, if the product isn't kept yet, moves Keep to
    // the middle. In that case the coins wait for KeepIt or GoNext.
    SetState();
    // Coins already flying take the new amount with them.
    if (productKept && !collecting_) ScheduleCollectCoins();
}

void LevelCompletedUIView::KeepIt() {
    if (!isOpen() || collecting_ || productKept) return;
    if (UserData::current && UserData::current->money() < 0) {
        Notifications::ShowNoti(Localized(Texts::kNotEnoughCoins));
        return;
    }
    if (CashInfoView* counter = CashInfoView::Current(world())) counter->UpdateCash();
    AudioUtils::PlayUnlockCoin();
    productKept = true;
    SetState();
    if (KeepProduct) KeepProduct();
    if (claimX3) ScheduleCollectCoins();
    AnalyticsManager::Instance(world()).LogEvent("keep_item");
}

void LevelCompletedUIView::GoNext() {
    // A tap that lands in the moment between the claim and its ad is a stray one: the ad decides.
    if (!isOpen() || claimRequested_) return;
    // Pays `reward` as it stands: the base amount, or the multiplied one after a claim.
    ScheduleCollectCoins();
}

void LevelCompletedUIView::Retry() {
    if (!isOpen() || collecting_ || retried_) return;
    const int opening = opening_;
    LifeToken life = lifeToken();
    AdsManager::Instance(world()).ShowRewardAds(AdsManager::Placement_Retry, [this, life, opening] {
        // Everything is checked again, as the state may have changed while the ad ran. retried_
        // makes a second report of the same reward do nothing.
        if (!IsAlive(life) || opening != opening_ || !isOpen() || collecting_ || retried_) return;
        retried_ = true;
        SetBlocker(true);
        // Comes before OnRetry, so a handler that opens the screen again isn't undone by this
        // close. No coins are paid, since collecting_ is false here.
        Close();
        if (OnRetry) OnRetry();
    });
}

// The one way into the payout, reached from GoNext, KeepIt and OnClaimRewarded. collecting_ is set
// before the sequence starts, so a second caller turns back.
void LevelCompletedUIView::ScheduleCollectCoins() {
    if (collecting_) return;
    collecting_ = true;
    SetBlocker(true);
    if (rewardMulBar) rewardMulBar->Stop(true);  // the offer is over
    StartSequence(*this, CollectCoins());
}

void LevelCompletedUIView::CountOnCounter(int coins) {
    if (coins <= counted_) return;
    counted_ = coins;
    CashInfoView* counter = CashInfoView::Current(world());
    if (counter && UserData::current) counter->ShowCoins(UserData::current->BalanceAfterEarning(coins));
}

void LevelCompletedUIView::HandOver(int coins) {
    if (nextSent_) return;
    nextSent_ = true;
    if (OnNext) OnNext(coins);
}

Sequence LevelCompletedUIView::CollectCoins() {
    // A rewarded ad reports the reward while it is still on screen: the coins wait until it has
    // closed, so the player sees them fly and land.
    AdsManager& ads = AdsManager::Instance(world());
    co_await WaitUntil([&ads] { return !ads.rewarded.showing; });
    SetShown(RewardParent(), false);
    float flightSeconds = 1.5f, countSeconds = 0.5f;
    if (collectParticleCoin) {
        CashInfoView* counter = CashInfoView::Current(world());
        collectParticleCoin->targetTransform =
            counter && counter->rectTransformCoin ? &counter->rectTransformCoin->transform() : nullptr;
        collectParticleCoin->Play();
        flightSeconds = collectParticleCoin->lifeTime;
        countSeconds = collectParticleCoin->duration;
    }
    co_await WaitSeconds(flightSeconds);

    payoutStarted_ = true;
    const int chimes = Random::Default().Range(5, 7);
    TweenSequence chiming = Tweens::NewSequence(world());
    for (int i = 0; i < chimes; ++i)
        chiming.InsertCallback(static_cast<float>(i) * kCoinSoundInterval, [] { AudioUtils::PlayAddCoin(); });
    chiming.SetTarget(*this);
    const int total = reward;
    Tweens::To<int>(
        world(), [this] { return counted_; }, [this](int coins) { CountOnCounter(coins); }, total,
        countSeconds)
        .SetTarget(*this);
    co_await WaitSeconds(countSeconds + 0.25f);

    CountOnCounter(total);  // every coin, even if the count was cut short
    landed_ = true;
    const int opening = opening_;
    LifeToken life = lifeToken();
    Close();
    if (KeepProduct) KeepProduct();
    // Whatever becomes of the interstitial, the level goes on once, when it is over.
    auto goOn = [this, life, opening, total](InterAdCloseReason) {
        if (IsAlive(life) && opening == opening_) HandOver(total);
    };
    AdsManager::Instance(world()).ShowInterAds(mode + "_continue", goOn);
}

}  // namespace ws
