#include "screens/level_completed/level_completed_ui_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "screens/level_completed/collect_particles.h"
#include "services/ads_manager.h"
#include "tests/screens/level_completed/completion_fixture.h"
#include "tests/services/scripted_ad_network.h"

namespace ws {
namespace {

using LevelCompletedTest = CompletionFixture;

// The object must carry a CanvasGroup, as the result is dereferenced unchecked.
CanvasGroup& GroupOf(GameObject& go) {
    return *go.GetComponent<CanvasGroup>();
}

TEST_F(LevelCompletedTest, TheCountStarsAndRewardFollowTheResult) {
    struct Case {
        const char* what;
        float accuracy, multiplier;
        double countSeconds;
        int stars, reward;
        const char* shown;
    };
    const Case cases[] = {
        {"nothing: the shortest count, no star", 0, 3, 1.0, 0, 0, "0%"},
        {"exactly the second threshold", 40, 3, 1.2, 2, 120, "40%"},
        {"the reward is cut, the percent rounded", 73.9f, 2, 2.217, 3, 147, "74%"},
        {"perfect: the longest count", 100, 3, 2.5, 3, 300, "100%"},
    };
    // One screen reopened for every result, as the game reuses it level after level.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Finish(c.accuracy, c.multiplier);
        EXPECT_TRUE(view.blocker->activeSelf());
        EXPECT_EQ(view.textAccuracy->text, "0%");
        EXPECT_EQ(view.textReward->text, "0");
        EXPECT_EQ(litStars(), 0);
        EXPECT_FALSE(view.buttonClaimX3->gameObject().activeSelf());
        const std::string reward = std::to_string(c.reward);
        // Without stars the buttons wait for the count; otherwise the count ends when its bar is full.
        const double counted = c.stars == 0 ? RunUntil([&] { return buttonsShown(); }) : RunUntil([&] {
            return view.imageProgress->fillAmount == c.accuracy / 100 && view.textReward->text == reward;
        });
        EXPECT_NEAR(counted, c.countSeconds, 2.0 / 60);
        RunFor(1);
        EXPECT_EQ(view.textAccuracy->text, c.shown);
        EXPECT_EQ(litStars(), c.stars);
        for (int i = 0; i < c.stars; ++i) EXPECT_FLOAT_EQ(view.glowStars[i]->image->color.a, 1);
        EXPECT_EQ(view.reward, c.reward);
        EXPECT_EQ(view.textRewardClaimed->text, std::to_string(view.rewardMulBar->value * c.reward))
            << "the claim shows the bar's multiple of it";
        EXPECT_TRUE(buttonsShown());
    }
    EXPECT_EQ(handedOver, 0) << "nothing is handed over until the player goes on";
}

TEST_F(LevelCompletedTest, StarsLightInTurnThenTheOfferAndLaterTheWayOn) {
    Finish(100);
    RunUntil([&] { return litStars() == 1; });
    EXPECT_FALSE(buttonsShown());
    // Measured from the first star, and the next wait from the second. The tolerance is one and a
    // half frames, as a star can only be seen lit at the end of a frame.
    EXPECT_NEAR(RunUntil([&] { return litStars() == 2; }), 0.2, 1.5 / 60);
    EXPECT_NEAR(RunUntil([&] { return litStars() == 3; }), 0.35, 1.5 / 60);
    EXPECT_TRUE(buttonsShown()) << "right after the last star, while the count still runs";
    EXPECT_LT(view.imageProgress->fillAmount, 1);
    EXPECT_FALSE(view.buttonKeep->gameObject().activeSelf()) << "the piece is kept already";
    EXPECT_FALSE(view.buttonRetry->gameObject().activeSelf());

    EXPECT_TRUE(goNext().activeSelf());
    EXPECT_FALSE(GroupOf(goNext()).blocksRaycasts) << "not tappable while it can't be seen";
    // The 2.6 seconds run from the third star. Taps are let through from then on, and 0.4 seconds
    // later the fade-in must be complete.
    EXPECT_NEAR(RunUntil([&] { return goNextTakesTaps(); }), 2.6, 2.0 / 60);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(GroupOf(goNext()).alpha, 1);
    EXPECT_FLOAT_EQ(view.buttonClaimX3->anchoredPosition.x, 0) << "the one button left sits in the middle";
}

// The screen counts the coins onto the counter and hands them to whoever leaves the level: alone
// it pays nothing and writes nothing.
TEST_F(LevelCompletedTest, GoingOnHandsTheCoinsOverOnceAndPaysNothingItself) {
    struct Case {
        float accuracy, multiplier;
        int reward;
    };
    for (Case c : {Case{73.9f, 2, 147}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.accuracy);
        nextCalls = handedOver = keepCalls = 0;
        cash.UpdateCash();  // the profile's coins, as the game's clear leaves the counter
        Finish(c.accuracy, c.multiplier);
        RunUntil([&] { return goNextTakesTaps(); });
        ASSERT_TRUE(TapOn("Go Next"));
        EXPECT_TRUE(view.isCollecting());
        // Everything else the player or the game can still poke at while the coins fly.
        view.GoNext();
        view.ClaimX3();
        view.KeepIt();
        RunFor(1.2);
        EXPECT_EQ(cash.textCash->text, std::to_string(moneyBefore)) << "the coins land first";
        EXPECT_GT(view.collectParticleCoin->particleSystem->particleCount(), 0) << "even for no coins";
        RunFor(1.2);
        EXPECT_EQ(handedOver, c.reward);
        EXPECT_EQ(nextCalls, 1);
        EXPECT_EQ(keepCalls, 1);
        EXPECT_FALSE(view.isOpen());
        EXPECT_EQ(cash.textCash->text, std::to_string(moneyBefore + c.reward)) << "counted in on the counter";
        RunFor(1);
        EXPECT_EQ(handedOver, c.reward);
        EXPECT_EQ(nextCalls, 1);
        EXPECT_EQ(earned(), 0);
    }
    EXPECT_FALSE(prefs->HasKey(UserData::kPreferenceKey)) << "nor saves";
}

TEST_F(LevelCompletedTest, ClosingMidFlightStillHandsOverWhatWasPromised) {
    Finish(50, 2);
    RunUntil([&] { return buttonsShown(); });
    view.GoNext();
    RunFor(0.5);
    view.Close();  // the level is left while the coins fly
    EXPECT_EQ(handedOver, 100);
    RunFor(3);
    EXPECT_EQ(handedOver, 100);
    EXPECT_EQ(nextCalls, 1);
    EXPECT_EQ(earned(), 0);
}

TEST_F(LevelCompletedTest, TheCoinsFanOutThenLandOnTheCounter) {
    Finish(100);
    RunUntil([&] { return buttonsShown(); });
    view.GoNext();
    CollectParticles& flight = *view.collectParticleCoin;
    RunFor(0.4);
    // The greatest distance of a coin from the target, measured on the plane of the screen in the
    // flight's own units, with depth left out.
    auto farthest = [&] {
        float d = 0;
        for (const Particle& p : flight.particleSystem->particles())
            d = std::max(d, glm::length(Vector2(p.position - flight.targetPosition)));
        return d;
    };
    ASSERT_GT(flight.particleSystem->particleCount(), 5);
    EXPECT_GT(farthest(), 200) << "still on the way";
    // Each coin is home by the end of its own flight, the last ones half a second after the first.
    int landed = 0;
    // A hundred frames are about 1.7 seconds, enough for the late coins to finish, as the empty
    // count below confirms.
    for (int frame = 0; frame < 100; ++frame) {
        Frame();
        for (const Particle& p : flight.particleSystem->particles())
            if (p.normalizedAge() > 0.97f) {
                // Counts sightings, not coins: one coin near its end may be counted in several
                // frames. The total only proves that the distance check really ran.
                ++landed;
                EXPECT_LT(glm::length(Vector2(p.position - flight.targetPosition)), 8) << "a tenth of a coin";
            }
    }
    EXPECT_GT(landed, 10);
    EXPECT_EQ(flight.particleSystem->particleCount(), 0);
    // The target is the counter's icon, in the flight's own units.
    RectTransform& icon = *cash.rectTransformCoin;
    // The middle of two opposite corners is the icon's centre, wherever its pivot lies.
    auto corners = icon.GetWorldCorners();
    Vector3 iconLocal = flight.transform().InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    EXPECT_NEAR(flight.targetPosition.x, iconLocal.x, 0.5f);
    EXPECT_NEAR(flight.targetPosition.y, iconLocal.y, 0.5f);
}

TEST_F(LevelCompletedTest, EveryControlStaysOnScreenAndUnderTheTopBanner) {
    GameObject& cameraGo = world.CreateGameObject("Game Camera");
    cameraGo.transform().SetPosition({0, 0, -10});
    view.camera = &cameraGo.AddComponent<Camera>();
    const Vector2 sizes[] = {{1080, 2400}, {720, 1280}, {1200, 1600}, {1280, 720}};
    // The piece high up (the stars would be under the banner), a little high (the stars would be
    // under the accuracy card) and low down.
    const Vector3 pieces[] = {{0, 40, 0}, {0, 3, 0}, {0, -3, 0}};
    Canvas& canvas = *view.gameObject().GetComponent<Canvas>();
    for (Vector2 size : sizes)
        for (Vector3 piece : pieces) {
            SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + " piece at y " +
                         std::to_string(int(piece.y)));
            world.input().screenSize = size;
            CompletionRequest r;
            r.mode = "woodturning";
            r.accuracy = 80;
            r.glowStarWorldPosition = piece;
            view.Show(r);
            RunFor(3.5);
            const float banner = 150 * canvas.scaleFactor();
            for (const GlowStar* star : view.glowStars)
                EXPECT_EQ(star->transform().parent(), &world.Find("Stars")->transform())
                    << "one parent carries all three";
            // The card is drawn over the stars: the big star's tip (0.9 of its half-height above
            // its centre) stays below the card and its shadow.
            auto star = RectTransform::Of(*world.Find("Glow Star 2")).GetWorldCorners();
            auto card = RectTransform::Of(*world.Find("Accuracy")).GetWorldCorners();
            const float tip = (star[0].y + star[2].y) / 2 + 0.45f * (star[2].y - star[0].y);
            EXPECT_LT(tip, card[0].y - 14 * canvas.scaleFactor()) << "the big star's tip is under the card";
            for (const char* name :
                 {"Stars", "Accuracy", "Reward", "Reward Mul Bar", "Button Claim", "Go Next"}) {
                SCOPED_TRACE(name);
                auto corners = RectTransform::Of(*world.Find(name)).GetWorldCorners();
                EXPECT_GE(corners[0].x, 0);
                EXPECT_GE(corners[0].y, 0);
                EXPECT_LE(corners[2].x, size.x);
                EXPECT_LE(corners[2].y, size.y - banner);
            }
        }
}

// --- the multiplied reward, against a scripted advertising network

struct LevelCompletedAdsTest : CompletionFixture {
    AdsManager& ads = AdsManager::Instance(world);
    ScriptedAdNetwork* mediation = nullptr;

    // The network is handed over to the manager, which keeps it alive, and the plain pointer stays
    // for the script. No rewarded ad is loaded here, so each test has to call LoadRewardAd before
    // it claims.
    LevelCompletedAdsTest() {
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        mediation = m.get();
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        ads.SetNetworks(nullptr, std::move(m));
        ads.Initialize();
        Frame();
    }
    bool rewardedOnScreen() const {
        return mediation->shown[static_cast<int>(AdFormat::Rewarded)].has_value();
    }
};

TEST_F(LevelCompletedAdsTest, TheClaimWaitsForTheBarToHaveAValue) {
    ads.LoadRewardAd();
    Finish(73.9f, 2);
    RunUntil([&] { return buttonsShown(); });
    // The buttons appear a moment before the bar starts. A claim taken now would multiply the
    // reward by zero, so the tap is blocked and a direct call must be ignored too.
    EXPECT_EQ(view.rewardMulBar->value, 0);
    EXPECT_FALSE(claimTakesTaps());
    view.ClaimX3();  // as a tap would, were it let through
    RunFor(0.6);
    EXPECT_FALSE(rewardedOnScreen()) << "no ad for a multiplier of nothing";
    EXPECT_TRUE(claimTakesTaps()) << "the bar is running now";
    EXPECT_GT(view.rewardMulBar->value, 0);
    // The early claim must not have stopped the bar, or it would stay at zero for good.
    EXPECT_FALSE(view.rewardMulBar->stop);
}

TEST_F(LevelCompletedAdsTest, TheClaimHandsOverWhatTheAdEarned) {
    struct Case {
        const char* what;
        std::vector<const char*> reports;  // what the network says, one frame apart
        bool multiplied;
    };
    const Case cases[] = {
        {"watched to the end", {"earn", "close"}, true},
        {"reported twice", {"earn", "earn", "close"}, true},
        {"closed before the reward", {"close"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nextCalls = handedOver = keepCalls = 0;
        mediation->shown[static_cast<int>(AdFormat::Rewarded)].reset();
        ads.LoadRewardAd();
        Finish(73.9f, 2);
        RunUntil([&] { return claimTakesTaps(); });
        RunFor(0.3);  // let the arrow move on a little
        ASSERT_TRUE(TapOn("Button Claim"));
        const int multiplier = view.rewardMulBar->value;
        EXPECT_TRUE(view.rewardMulBar->stop);
        view.GoNext();  // a stray tap while the ad is on its way
        EXPECT_FALSE(view.isCollecting());
        RunFor(0.45);
        ASSERT_TRUE(rewardedOnScreen());
        for (const char* report : c.reports) {
            FullScreenAdEvents& events = mediation->Shown(AdFormat::Rewarded);
            if (std::string(report) == "earn")
                events.onRewardEarned();
            else
                events.onClosed();
            Frame();
        }
        RunFor(0.4);  // the mediation network pays a moment later
        const int reward = c.multiplied ? multiplier * 147 : 147;
        EXPECT_EQ(view.reward, reward);
        EXPECT_EQ(view.claimX3, c.multiplied);
        EXPECT_EQ(view.isCollecting(), c.multiplied) << "a kept piece goes on by itself once claimed";
        if (!c.multiplied) {
            EXPECT_TRUE(view.rewardMulBar->stop) << "the bar stays where it stopped";
            EXPECT_EQ(view.rewardMulBar->value, multiplier);
            view.GoNext();
        }
        RunFor(3);
        EXPECT_EQ(handedOver, reward);
        EXPECT_EQ(nextCalls, 1);
        EXPECT_EQ(keepCalls, 1);
    }
}

// The ad says "reward earned" and stays on screen until the player closes it: the coins wait behind
// it, and the count, the flight and the payout start once it is gone, where the player sees them.
TEST_F(LevelCompletedAdsTest, TheMultipliedCoinsFlyOnceTheAdHasClosed) {
    ads.LoadRewardAd();
    Finish(73.9f, 2);
    RunUntil([&] { return claimTakesTaps(); });
    RunFor(0.3);
    ASSERT_TRUE(TapOn("Button Claim"));
    const int reward = view.rewardMulBar->value * 147;
    RunFor(0.45);
    ASSERT_TRUE(rewardedOnScreen());
    FullScreenAdEvents& events = mediation->Shown(AdFormat::Rewarded);
    events.onRewardEarned();
    RunFor(5);  // longer than the whole flight and count
    EXPECT_EQ(view.reward, reward) << "the screen behind the ad already holds the new amount";
    EXPECT_FALSE(view.collectParticleCoin->particleSystem->isPlaying()) << "no coin flies behind the ad";
    EXPECT_EQ(cash.textCash->text, std::to_string(moneyBefore));
    EXPECT_TRUE(view.isOpen());
    EXPECT_EQ(nextCalls, 0);

    events.onClosed();
    Frame();
    EXPECT_TRUE(view.collectParticleCoin->particleSystem->isPlaying());
    RunFor(3);
    EXPECT_EQ(cash.textCash->text, std::to_string(moneyBefore + reward));
    EXPECT_EQ(handedOver, reward);
    EXPECT_EQ(nextCalls, 1);
}

}  // namespace
}  // namespace ws
