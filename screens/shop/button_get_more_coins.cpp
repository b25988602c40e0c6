/*
 * Runs a button that trades a rewarded ad for coins and plays their arrival. OnClicked asks for
 * the ad, and its callback changes the profile before PlayReward touches the screen, so the
 * animation works from two known sums, the old and the new. canClick locks the button for that
 * stretch: PlayReward clears it, and either the end of the sequence or OnDisable sets it again.
 * The sequence and its tweens are tied to the component, which lets OnDisable stop them together.
 */
#include "screens/shop/button_get_more_coins.h"

#include "core/audio/audio_utils.h"
#include "core/game_hooks.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/math/random.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/cash_info_view.h"
#include "screens/level_completed/collect_particles.h"
#include "screens/ui_kit.h"
#include "services/ad_placements.h"
#include "services/ads_manager.h"

namespace ws {

// Looked up at each use and not kept, since the counter on screen may change while the sequence
// waits. It can be null, and the callers test for that.
CashInfoView* ButtonGetMoreCoins::Counter() {
    return cashInfoView ? cashInfoView : CashInfoView::Current(world());
}

void ButtonGetMoreCoins::OnClicked() {
    if (!canClick) return;
    LifeToken life = lifeToken();
    // The lock isn't set while the ad runs, so canClick is tested again when the reward arrives:
    // one that comes during a running sequence starts no second one.
    AdsManager::Instance(world()).ShowRewardAds(AdPlacements::Placement_GetMoreCoins, [this, life] {
        // Fetched when the reward arrives and not at the tap, as the current profile may differ by
        // then.
        UserData* profile = UserData::current.get();
        if (!profile || !IsAlive(life) || !canClick) return;
        // Has to be read before Earn changes the sum; the count-up starts from it.
        const int before = profile->money();
        if (!profile->Earn(amount, "the shop's rewarded ad")) return;
        UserData::Save();
        PlayReward(before);
    });
}

void ButtonGetMoreCoins::OnDisable() {
    // The coins are in the profile already: a sequence cut short shows them at once.
    if (canClick) return;
    // Both have to stop before the refresh below: a count-up still running would write its
    // in-between sums over the final one.
    StopAllSequences(*this);
    Tweens::Kill(*this);
    // The sequence that would have unlocked the button is gone, so without this it would ignore
    // taps when the shop opens again.
    canClick = true;
    if (GameUtils::cashInfoUpdater) GameUtils::cashInfoUpdater();
}

void ButtonGetMoreCoins::PlayReward(int before) {
    canClick = false;
    // The profile already holds the new sum, so the counter is set back to the old one to have
    // something to climb.
    if (CashInfoView* counter = Counter()) counter->ShowCoins(before);
    // The lambda captures nothing and gets what it needs as parameters: a coroutine keeps its
    // parameters in its own frame, while captures would go with the temporary lambda at the first
    // wait.
    StartSequence(*this, [](ButtonGetMoreCoins& self, int before) -> Sequence {
        // The reward is reported while the ad is still up: the coins fly once the player sees them.
        AdsManager& ads = AdsManager::Instance(self.world());
        co_await WaitUntil([&ads] { return !ads.rewarded.showing; });
        if (CollectParticles* coins = self.collectParticleCoin) {
            if (self.sourceCoinTransform) coins->transform().SetPosition(self.sourceCoinTransform->position());
            // A target set on the button comes first, then the counter's coin icon; with neither,
            // the target stays null.
            Transform* target = self.targetCoinTransform;
            if (!target)
                if (CashInfoView* counter = self.Counter(); counter && counter->rectTransformCoin)
                    target = &counter->rectTransformCoin->transform();
            coins->targetTransform = target;
            coins->lifeTime = kLifeTime;
            coins->spawnRate = kSpawnRate;
            coins->duration = kDuration;
            coins->disappearThreshold = kDisappearThreshold;
            coins->UpdateProperties();
            coins->Play();
        }
        // Gives the first coins their flight time before the counter moves. The wait also runs
        // when there are no particles to show.
        co_await WaitSeconds(kLifeTime);

        // The upper bound is excluded, so five or six. The sixth chime comes at 5 x 0.12 = 0.6 s,
        // inside the 0.75 s wait below.
        const int chimes = Random::Default().Range(5, 7);
        TweenSequence chiming = Tweens::NewSequence(self.world());
        for (int i = 0; i < chimes; ++i)
            chiming.InsertCallback(static_cast<float>(i) * kChimeInterval, [] { AudioUtils::PlayAddCoin(); });
        // The target is what Tweens::Kill goes by in OnDisable; without it the chimes would sound
        // on after the shop closes.
        chiming.SetTarget(self);
        // The profile's sum is used so that other payouts count too: from 1000 with 300 earned
        // here and 50 elsewhere meanwhile, the counter climbs to 1350.
        const int after = UserData::current ? UserData::current->money() : before + self.amount;
        // The tween's getter and setter share this number and keep it alive between them, whatever
        // happens to the sequence.
        auto shown = std::make_shared<int>(before);
        Tweens::To<int>(
            self.world(), [shown] { return *shown; },
            [&self, shown](int coins) {
                *shown = coins;
                if (CashInfoView* counter = self.Counter()) counter->ShowCoins(coins);
            },
            after, kDuration)
            .SetTarget(self);
        co_await WaitSeconds(kDuration + 0.25f);
        // A last refresh from the source of truth, in case the sum moved again during the
        // count-up.
        if (GameUtils::cashInfoUpdater) GameUtils::cashInfoUpdater();
        self.canClick = true;
    }(*this, before));
}

ButtonGetMoreCoins& MakeButtonGetMoreCoins(World& world, Transform* parent, const std::string& name,
                                           Vector2 center, Vector2 size, int amount) {
    auto& sprites = world.Get<UIKitSprites>();
    Button& button = UIKit::MakeButton(world, parent, name, center, size, Palette::green, "", 60);
    UIKit::GuardAgainstDoubleTaps(button);
    Transform* face = &button.transform();
    auto& self = button.gameObject().AddComponent<ButtonGetMoreCoins>();
    self.amount = amount;
    // The component sits on the button's own object, so the reference stays good after this
    // function returns.
    button.onClick.Add([&self] { self.OnClicked(); });

    const float h = size.y;
    // Placed by the button's height: at 560 x 150 the coin is 90 wide, centred at -280 + 82.5 =
    // -197.5.
    RectTransform& coin = UIKit::MakeRect(world, face, "Coin", Vector2(-size.x / 2 + h * 0.55f, 0), Vector2(h * 0.6f));
    auto& coinImage = coin.gameObject().AddComponent<UIImage>();
    coinImage.sprite = sprites.coin();
    coinImage.raycastTarget = false;
    self.sourceCoinTransform = &coin.transform();

    // At 560 x 150 the text gets 260 units, from -122.5 to 137.5, between the coin's edge at
    // -152.5 and the badge's at 148.75.
    RectTransform& label = UIKit::MakeRect(world, face, "Amount", Vector2(h * 0.05f, 0), Vector2(size.x - h * 2, h * 0.7f));
    UIKit::MakeLabel(world, &label.transform(), "+" + std::to_string(amount), 60, Colors::White);

    UIImage& badge = UIKit::MakePanel(world, face, "Badge AD", Vector2(size.x / 2 - h * 0.5f, 0),
                                      Vector2(h * 0.75f, h * 0.5f), Palette::orange);
    badge.raycastTarget = false;
    UIKit::MakeLabel(world, badge.transform().parent(), Texts::kWatchAd, 34, Colors::White);

    // The coins fly over everything of the popup, from the button's coin.
    RectTransform& emitter = UIKit::MakeRect(world, face, "Coin Flight", Vector2(0), Vector2(100));
    CollectParticles& coins = AddCoinFlight(world, emitter.gameObject(), {32, {200, 480}, {56, 76}, 30, 5});
    self.collectParticleCoin = &coins;
    return self;
}

}  // namespace ws
