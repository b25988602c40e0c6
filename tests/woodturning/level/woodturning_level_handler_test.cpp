// The lathe level's main loop: its six steps in order, the moment the piece goes to be judged,
// the next and reset actions behind their advertisement gates, and the paint textures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/render_texture.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "screens/placeholder_step.h"
#include "services/ads_manager.h"
#include "services/remote_config_manager.h"
#include "tests/services/scripted_ad_network.h"
#include "tests/services/service_fixture.h"
#include "tests/woodturning/level/lathe_level_fixture.h"
#include "woodturning/decal/woodturning_decal_paint_step.h"
#include "woodturning/evaluate/woodturning_evaluate_step.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/woodturning_cut_step.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"
#include "woodturning/sponge/woodturning_sponge_step.h"
#include "woodturning/spray/woodturning_spray_paint_step.h"

namespace ws {
namespace {

// Adds two helpers to the lathe level fixture. The tests read the order of events from the
// journal, and counting exact entries there is how they tell one event from a repeated one.
struct WoodturningLevelHandlerTest : LatheLevelFixture {
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }
    // Runs one frame for each sixtieth of a second. The 1e-9 slack absorbs rounding in the running
    // sum: sixty additions of 1/60 may land just under 1, and without the slack RunFor(1) could
    // then run a 61st frame.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
    }
};

TEST_F(WoodturningLevelHandlerTest, StepsRunInOrderAndThePieceIsJudgedWhenTheDecalStepEnds) {
    WoodturningLevelHandler& h = Start();
    EXPECT_EQ(h.currentStep(), h.stepCut);
    EXPECT_EQ(h.currentStepCount(), 6);
    EXPECT_FLOAT_EQ(h.stepEvaluate->rewardMultiplier, 2.0f);
    EXPECT_EQ(h.stepCut->patternConstructorPrefab, FirstPattern()) << "the cut step is given the target";
    // The five passes end the cut, sponge, spray, pattern and decal steps. NextState only marks
    // the current step as completed; the change to the next step comes with a frame, so each pass
    // runs one before asking again.
    for (int i = 0; i < 5; ++i) {
        Frame();
        h.NextState();
    }
    Frame();
    // The whole journal is compared, so an extra, missing or swapped entry fails. OnEvaluate
    // stands before "End stepDecal": the piece is judged while the decal step is still the current
    // one.
    EXPECT_EQ(journal, (std::vector<std::string>{"End stepCut", "Begin stepSponge", "End stepSponge",
                                                 "Begin stepSpray", "End stepSpray", "Begin stepPattern",
                                                 "End stepPattern", "Begin stepDecal", "OnEvaluate",
                                                 "End stepDecal", "Begin stepEvaluate"}));
    h.NextState();  // the evaluation is left only through its own screen
    h.ResetState();
    Frame();
    EXPECT_EQ(h.currentStep(), static_cast<StepBase*>(h.stepEvaluate));
    h.NextLevel(0);
    h.NextLevel(0);  // a repeated callback
    Frame();
    EXPECT_EQ(Count("OnNextLevel"), 1);
}

TEST_F(WoodturningLevelHandlerTest, DecalDoneTwiceInOneFrameJudgesThePieceOnce) {
    WoodturningLevelHandler& h = Start();
    for (int i = 0; i < 4; ++i) {
        Frame();
        h.NextState();
    }
    Frame();
    // The two calls below say something about judging only if they land on the decal step, so the
    // test stops here otherwise.
    ASSERT_EQ(h.currentStep(), static_cast<StepBase*>(h.stepDecal));
    h.NextState();
    // No frame has run since the first call, so this one finds the decal step still current but
    // already completed. It must neither judge the piece again nor end the step again.
    h.NextState();
    Frame();
    EXPECT_EQ(Count("OnEvaluate"), 1);
    EXPECT_EQ(Count("End stepDecal"), 1);
}

// The sponge and spray screens have their DONE in the same place: a quick second tap must not end
// the spray step that has only just appeared under the finger.
TEST_F(WoodturningLevelHandlerTest, ADoubleTapOnDoneEndsOneStep) {
    WoodturningLevelHandler& h = Start();
    Frame();
    h.NextState();
    RunFor(1);
    ASSERT_EQ(h.currentStep(), static_cast<StepBase*>(h.stepSponge));
    Transform* button = h.stepSponge->gameObjectUI->transform().Find("Top Row/Button Done");
    ASSERT_NE(button, nullptr);
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the button. With
    // corners at (100, 40) and (300, 80) the tap lands on (200, 60).
    auto corners = RectTransform::Of(button->gameObject()).GetWorldCorners();
    const Vector2 done = Vector2(corners[0] + corners[2]) * 0.5f;
    // Two taps 50 ms apart, each a frame down and a frame up.
    Tap(done);
    Frame();
    Tap(done);
    // A full second gives the second tap time to take effect if it were accepted, so the zero
    // count for the spray step below means it was really ignored.
    RunFor(1);
    EXPECT_EQ(h.currentStep(), static_cast<StepBase*>(h.stepSpray));
    EXPECT_EQ(Count("End stepSponge"), 1);
    EXPECT_EQ(Count("End stepSpray"), 0);
    RunFor(0.5);  // the spray screen comes up once the piece has stood up
    Tap(done);    // a deliberate tap later still works
    Frame();
    EXPECT_EQ(h.currentStep(), static_cast<StepBase*>(h.stepPattern));
}

TEST_F(WoodturningLevelHandlerTest, PaintTexturesAreTakenFromThePoolAndGivenBackOnce) {
    // The pool is shared by the whole process. Emptying it first makes the sizes checked below
    // independent of the tests that ran earlier.
    RenderTexture::ClearTemporaryPool();
    WoodturningLevelHandler& h = Start();
    for (const auto& rt : {h.targetPaintTexture, h.renderPassTempTexture, h.targetCachedTexture}) {
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->width(), 512);
        EXPECT_EQ(rt->height(), 512);
        EXPECT_EQ(rt->wrapMode, WrapMode::Repeat);
    }
    // A pool that handed the same texture out twice would make these two share their pixels.
    EXPECT_NE(h.targetPaintTexture, h.renderPassTempTexture);
    // The pool size counts textures waiting for reuse, not those in use: 0 while the level holds
    // its three, 3 once Release has returned them.
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), 0);
    h.ClearLevel();
    h.Release();
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), 3);
    world.Destroy(h.gameObject());  // Release runs again as the object goes
    Frame();
    // A second return of the same textures would push the size past 3, and a later level could
    // then be given one texture for two purposes.
    EXPECT_EQ(RenderTexture::temporaryPoolSize(), 3);
    RenderTexture::ClearTemporaryPool();
}

// Next and reset through the real advertising façade, on a network that fills every interstitial.
struct LatheGateTest : WoodturningLevelHandlerTest {
    AdsManager& ads = AdsManager::Instance(world);
    // Not owned: the network itself is moved into the ads manager, and this pointer lets the tests
    // script and inspect it.
    ScriptedAdNetwork* mediation = nullptr;
    LogCapture log;

    void SetUp() override {
        auto chain = std::make_unique<ScriptedAdNetwork>("chain", world.time());
        auto m = std::make_unique<ScriptedAdNetwork>("mediation", world.time());
        // Taken before the move into SetNetworks, which leaves m empty.
        mediation = m.get();
        mediation->decide = [](AdFormat, const std::string&) { return true; };
        ads.SetNetworks(std::move(chain), std::move(m));
        ads.hooks.woodturningLevel = [] { return UserData::current->woodturningLevel; };
        ads.Initialize();
        ads.LoadInterAd();
        // Past the start-up lock on interstitials.
        for (int i = 0; i < 27 * 20; ++i) Frame(0.05);
    }
    bool InterstitialShowing() const {
        return mediation->shown[static_cast<int>(AdFormat::Interstitial)].has_value();
    }
    // Plays the advertisement through to its end. The next or reset that was waiting runs inside
    // onClosed, so the tests check its effect without a frame in between. The slot is emptied by
    // hand afterwards, which is what turns InterstitialShowing() false.
    void CloseInterstitial() {
        mediation->Open(AdFormat::Interstitial);
        mediation->Shown(AdFormat::Interstitial).onClosed();
        mediation->shown[static_cast<int>(AdFormat::Interstitial)].reset();
    }
};

TEST_F(LatheGateTest, NextOnTheCutStepWaitsForTheInterstitialFromLevelTwo) {
    struct Case {
        int level;
        bool interstitial;
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("woodturning level " + std::to_string(c.level));
        // Both cases share one journal, and the count of "End stepCut" below must cover this round
        // alone.
        journal.clear();
        WoodturningLevelHandler& h = Start(c.level);
        Frame();
        // The log also runs on across the rounds, so the banner is checked as a difference from
        // this count.
        const int bannersBefore = log.CountStartingWith("Collapsible banner \"next_step\"");
        h.NextState();
        EXPECT_EQ(InterstitialShowing(), c.interstitial);
        // At level 1 the step completes within NextState itself; at level 2 it stays open until
        // the advertisement closes.
        EXPECT_EQ(h.stepCut->isCompleted, !c.interstitial);
        if (c.interstitial) {
            EXPECT_EQ(ads.interstitial.placement, "woodturning_cut_done");
            h.NextState();  // tapped again while the advertisement shows
            // Neither this reset nor the repeated next may queue up behind the first: after
            // closing, the step is completed and ends exactly once.
            h.ResetState();
            EXPECT_TRUE(h.adPending());
            CloseInterstitial();
            EXPECT_FALSE(h.adPending());
        } else {
            // With no interstitial due, the next action brings up one collapsible banner instead.
            EXPECT_EQ(log.CountStartingWith("Collapsible banner \"next_step\""), bannersBefore + 1);
        }
        EXPECT_TRUE(h.stepCut->isCompleted);
        Frame();
        EXPECT_EQ(Count("End stepCut"), 1);
        EXPECT_EQ(h.currentStep(), h.stepSponge);
        // The old level goes, with a frame to finish its removal, before the next round starts
        // another in the same world.
        world.Destroy(h.gameObject());
        Frame();
        for (int i = 0; i < 30 * 20; ++i) Frame(0.05);  // past the lock after an interstitial
    }
}

TEST_F(LatheGateTest, ResetOnTheCutStepBringsBackTheBlankBehindItsGate) {
    struct Case {
        int level;
        bool interstitial;
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE("woodturning level " + std::to_string(c.level));
        WoodturningLevelHandler& h = Start(c.level);
        Frame();
        WoodShapeController& wood = *h.stepCut->woodShapeController;
        const size_t blank = wood.Polygon().size();
        // A square notch in Clipper's integer coordinates, centred on x = 0. It adds or removes
        // corners, which the assertion after the cut confirms, so the corner count can stand for
        // "cut" or "blank" below.
        ClipperLib::Path notch = {
            {-1000000, -5000000}, {1000000, -5000000}, {1000000, -3000000}, {-1000000, -3000000}};
        ASSERT_TRUE(wood.Clip(notch));
        ASSERT_NE(wood.Polygon().size(), blank);
        h.ResetState();
        EXPECT_EQ(InterstitialShowing(), c.interstitial);
        if (c.interstitial) {
            EXPECT_EQ(ads.interstitial.placement, "woodturning_cut_reset");
            EXPECT_NE(wood.Polygon().size(), blank) << "the reset waits for the advertisement";
            CloseInterstitial();
        }
        // Holds for both cases: at level 1 the reset has already run inside ResetState, at level 2
        // inside the closing of the advertisement.
        EXPECT_EQ(wood.Polygon().size(), blank);
        EXPECT_FALSE(h.stepCut->isCompleted) << "a reset stays in the step";
        world.Destroy(h.gameObject());
        Frame();
        for (int i = 0; i < 30 * 20; ++i) Frame(0.05);
    }
}

TEST_F(LatheGateTest, EachStepHasItsOwnThresholdAndPlacement) {
    // Level 1 with the shipped thresholds: only the sanding step's next (threshold 1) waits.
    struct Case {
        const char* step;
        const char* placement;  // null: ends at once
    };
    // The order matters: one level is walked through these steps, and each row must match the step
    // that the previous row's next leads to.
    const Case cases[] = {{"stepCut", nullptr},
                          {"stepSponge", "woodturning_sponge_done"},
                          {"stepSpray", nullptr},
                          {"stepPattern", nullptr}};
    WoodturningLevelHandler& h = Start(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Carries out the step change asked for in the previous round; on the first round the cut
        // step stays current.
        Frame();
        ASSERT_EQ(h.currentStep()->gameObject().name(), c.step);
        h.NextState();
        EXPECT_EQ(InterstitialShowing(), c.placement != nullptr);
        if (c.placement) {
            EXPECT_FALSE(h.currentStep()->isCompleted);
            EXPECT_EQ(ads.interstitial.placement, c.placement);
            CloseInterstitial();
        }
        // No frame has run since NextState, so currentStep() is still the step just ended and not
        // its successor.
        EXPECT_TRUE(h.currentStep()->isCompleted);
    }
}

}  // namespace
}  // namespace ws
