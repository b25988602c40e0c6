// The laser level's spray step on the leaf (two masks: the leaf and its vein), after the real cut:
// the paper and the can for each mask, spraying through real touches, DONE, the can leaving, the
// peels, and what the step must never do (skip the can's moves on a later mask, hang or go
// colourless on bad level data, paint the shadows twice).
#include <gtest/gtest.h>

#include "carving/spray/spray_painter_controller.h"
#include "carving/spray/stencil_paper_controller.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/transform.h"
#include "laser/evaluate/wood_laser_evaluate_step.h"
#include "laser/spray/wood_laser_spray_step.h"
#include "laser/spray/wood_laser_spray_ui_view.h"
#include "laser/wood_laser_skin_customization.h"
#include "tests/carving/spray/spray_step_fixture.h"
#include "tests/laser/laser_level_fixture.h"

namespace ws {
namespace {

// Drives the spray step of a started laser level by whole frames, so a change shows only after
// Frame() has run. The helpers build on each other: a test calls StartSpray first, UntilReady
// waits for paper and can, Stroke paints, and SprayMask joins these with SprayStepDone and stops
// as the peel begins.
struct WoodLaserSprayStepTest : SprayStepFixture<LaserLevelFixture, WoodLaserSprayStep> {
    // The paper laid and the can in place.
    void UntilReady() {
        // At most 300 frames, so a step that hangs fails the assertion instead of looping forever.
        // The wait ends at once if the step is ready already.
        for (int i = 0; i < 60 * 5 && !spray->isSprayingReady; ++i) Frame();
        ASSERT_TRUE(spray->isSprayingReady);
    }
    void Seconds(double s) {
        // The cast drops a part frame: 2 seconds are 120 frames, 0.99 seconds are 59.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) Frame();
    }
    // A stroke over the middle of the board, where the leaf is.
    void Stroke() {
        // Both ends lie at the spray height, because ScreenOf projects world points and another
        // height would put the finger elsewhere on the screen.
        const Vector3 from(-6, spray->height, -4), to(6, spray->height, -4);
        Down(ScreenOf(from));
        Frame();
        for (int i = 1; i <= 20; ++i) {
            // Twenty moves of 0.6 units cover the 12 from x = -6 to x = 6. The float divisor
            // matters: whole-number division would hold the finger at the start until the last
            // move.
            Move(ScreenOf(glm::mix(from, to, i / 20.0f)));
            Frame();
        }
        Up(ScreenOf(to));
        Frame();
    }
    // One mask sprayed and confirmed, up to its peel.
    void SprayMask() {
        UntilReady();
        Stroke();
        spray->SprayStepDone();
        // DONE doesn't start the peel at once, as the can leaves first, so the peel gets up to 120
        // frames to begin.
        for (int i = 0; i < 60 * 2 && !spray->isCurlIn; ++i) Frame();
        ASSERT_TRUE(spray->isCurlIn);
    }
};

TEST_F(WoodLaserSprayStepTest, ATouchOnTheBoardSpraysWithTheCanFollowingAndItsEndOffersDoneAndReset) {
    StartSpray();
    UntilReady();
    EXPECT_TRUE(spray->woodSurfaceMaterial->IsKeywordEnabled("PAINT_ON"));
    EXPECT_FALSE(spray->sprayView->finishButtonEnabled());
    // Kept before the first touch, to show later that the can really travelled.
    const Vector3 rest = spray->painterController->transform().position();
    const Vector3 from(-6, spray->height, -4);
    Down(ScreenOf(from));
    Frame();
    for (int i = 1; i <= 10; ++i) {
        // One unit a move, so the finger ends at x = 4, ten units from where it went down.
        Move(ScreenOf(from + Vector3(i, 0, 0)));
        Frame();
    }
    EXPECT_TRUE(spray->isSpraying);
    EXPECT_TRUE(spray->painterController->isPainting);
    // Where the can aims, the paint lands a little beyond the finger.
    const Vector3 target = from + Vector3(10, 0, 0) + spray->sprayPositionOffset -
                           WoodLaserSprayStep::kPainterDistance * spray->painterDirection;
    // The two bounds work together: a can still at rest would be more than 5 from the target and
    // so break the 1.5.
    EXPECT_LT(glm::length(spray->painterController->transform().position() - target), 1.5f);
    EXPECT_GT(glm::length(rest - target), 5) << "the can came over from where it waited";
    Up(ScreenOf(from + Vector3(10, 0, 0)));
    Frame();
    EXPECT_FALSE(spray->isSpraying);
    EXPECT_FALSE(spray->painterController->isPainting);
    EXPECT_TRUE(spray->sprayView->finishButtonEnabled());
    EXPECT_TRUE(spray->sprayView->buttonReset->activeSelf());
}

TEST_F(WoodLaserSprayStepTest, ATouchThatBeginsOnTheControlsNeverSpraysNorOffersDone) {
    StartSpray();
    UntilReady();
    // Set up once the step is ready, so that the stroke which sprays in other tests differs here
    // only in what lies under the finger.
    Canvas& overlay = MakeCanvas(50);
    MakeBlocker(overlay.transform());
    Stroke();
    EXPECT_FALSE(spray->isSpraying);
    EXPECT_FALSE(spray->painterController->isPainting);
    // This tells a blocked stroke from a finished one: after the lift the two flags above are
    // false either way, but a stroke that sprayed would have shown the button.
    EXPECT_FALSE(spray->sprayView->finishButtonEnabled());
}

TEST_F(WoodLaserSprayStepTest, AllButTheLastPaperPeelByThemselvesAndTheLastWaitsForTheHand) {
    StartSpray();
    ASSERT_EQ(spray->maskTextures.size(), 2u) << "the leaf and its vein";
    SprayMask();
    EXPECT_TRUE(spray->peelingByItself());
    EXPECT_FALSE(spray->sprayView->finishButtonEnabled()) << "hidden again at the peel";
    for (int i = 0; i < 60 * 3 && spray->isCurlIn; ++i) Frame();
    EXPECT_GT(glm::length(spray->paperController->GetCurlPosition()), WoodLaserSprayStep::kCurlInAutoEnd);

    SprayMask();
    EXPECT_TRUE(spray->lastMask());
    // Two seconds without a touch give the last paper time to start by itself, if it were going
    // to.
    Seconds(2);
    EXPECT_FALSE(spray->peelingByItself()) << "the last paper is the player's to peel";
    EXPECT_EQ(handler->currentStep(), static_cast<StepBase*>(spray));
    const Vector3 corner = spray->CurlWorldPosition();
    Down(ScreenOf(corner));
    Frame();
    for (int i = 1; i <= 30; ++i) {
        // The finger follows the board's diagonal for 40 units in 30 moves, far enough for the
        // paper to take over its own peeling.
        Move(ScreenOf(corner + WoodLaserSprayStep::kDiagonal * (40.0f * i / 30)));
        Frame();
    }
    ASSERT_TRUE(spray->peelingByItself());
    // Lifted at the curl's present place, since the paper has moved since it was grabbed at
    // `corner`.
    Up(ScreenOf(spray->CurlWorldPosition()));
    for (int i = 0; i < 60 * 3 && handler->currentStep() == spray; ++i) Frame();
    EXPECT_EQ(handler->currentStep(), static_cast<StepBase*>(handler->stepEvaluate));
    EXPECT_TRUE(spray->isViewing);
    EXPECT_FALSE(spray->painterController->gameObject().activeSelf());
    EXPECT_FALSE(spray->paperController->gameObject().activeSelf());
}

// The can's arrival and leaving are waited for on every mask, not only on the first.
TEST_F(WoodLaserSprayStepTest, TheSecondMasksPeelWaitsForTheCanToLeave) {
    StartSpray();
    SprayMask();
    for (int i = 0; i < 60 * 3 && spray->isCurlIn; ++i) Frame();
    // Waits again for the second mask's paper and can, so DONE is given with the can in place and
    // it has a way out to go.
    UntilReady();
    Stroke();
    spray->SprayStepDone();
    Frame();
    Frame();
    EXPECT_FALSE(spray->isCurlIn) << "the can is still on its way out";
    // The extra 0.1 is about six frames of margin past the can's leaving time.
    Seconds(WoodLaserSprayStep::kPainterOutSeconds + 0.1);
    EXPECT_TRUE(spray->isCurlIn);
    EXPECT_NEAR(glm::length(spray->painterController->transform().localPosition() -
                            spray->painterHidePoint->localPosition()),
                0, 1e-3f);
}

TEST_F(WoodLaserSprayStepTest, EachMaskStartsWithItsLevelColourAndAMissingOneIsWhite) {
    StartSpray();
    ASSERT_EQ(spray->maskColors.size(), 2u);
    const Color leaf = spray->maskColors.front();
    // Two masks now share one colour, so the second has none to take.
    spray->maskColors.pop_back();  // the vein's colour lost
    UntilReady();
    EXPECT_EQ(spray->maskColor(), leaf);
    EXPECT_EQ(spray->painterController->gradient.Evaluate(0.5f), leaf);
    // Counted before the second mask begins: exactly one more warning is allowed, so a warning
    // repeated each frame would fail.
    const int warnings = Log::Count(LogLevel::Warning);
    Stroke();
    spray->SprayStepDone();
    for (int i = 0; i < 60 * 6 && !spray->lastMask(); ++i) Frame();
    ASSERT_TRUE(spray->lastMask());
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    EXPECT_NE(Log::Last().find("without a colour"), std::string::npos);
    UntilReady();
    EXPECT_EQ(spray->maskColor(), Colors::White);
    EXPECT_EQ(spray->painterController->gradient.Evaluate(0.5f), Colors::White);
}

TEST_F(WoodLaserSprayStepTest, ThePanelsColourReachesTheCan) {
    StartSpray();
    UntilReady();
    const Color red(0.9f, 0.1f, 0.1f, 1);
    handler->customization->UpdateColor(red);
    EXPECT_EQ(spray->painterController->gradient.Evaluate(0.3f), red);
    const Gradient fire = Gradient::TwoColor(Colors::Red, Colors::Blue);
    handler->customization->UpdateGradient(fire);
    // The end of the gradient is its second colour, so blue shows that the whole gradient arrived
    // and replaced the red set before.
    EXPECT_EQ(spray->painterController->gradient.Evaluate(1), Colors::Blue);
}

TEST_F(WoodLaserSprayStepTest, TheShadowsAndDecorGoOnOnceAsThePieceTurnsOver) {
    StartSpray();
    // Without these two checks the empty lists expected at the end would prove nothing.
    ASSERT_FALSE(spray->shadowTextures.empty());
    ASSERT_FALSE(spray->decorTextures.empty());
    SprayMask();
    for (int i = 0; i < 60 * 3 && spray->isCurlIn; ++i) Frame();
    SprayMask();
    // Takes the place of the finger's drag: the paper's back point is set far out and the
    // automatic peel switched on by hand, after which the step ends by itself.
    spray->paperController->backPoint->SetLocalPosition({25, 0.05f, 25});
    spray->isCurlInAuto = true;
    for (int i = 0; i < 60 * 3 && handler->currentStep() == spray; ++i) Frame();
    ASSERT_EQ(handler->currentStep(), static_cast<StepBase*>(handler->stepEvaluate));
    EXPECT_FALSE(spray->shadowTextures.empty()) << "not before the turn";
    // The evaluate step applies the decor some time after it takes over, so the lists are still
    // full at the handover and empty only once decorApplied() is true. Emptied lists leave nothing
    // to paint a second time.
    for (int i = 0; i < 60 * 6 && !handler->stepEvaluate->decorApplied(); ++i) Frame();
    EXPECT_TRUE(handler->stepEvaluate->decorApplied());
    EXPECT_TRUE(spray->shadowTextures.empty());
    EXPECT_TRUE(spray->decorTextures.empty());
}

TEST_F(WoodLaserSprayStepTest, TheBoardKeepsNoPaintTextureTheStepGaveBack) {
    StartSpray();
    // By now the board's material has its paint switched on, so the release is tried while paint
    // is in use.
    UntilReady();
    ReleaseAndExpectTheBoardKeepsNoPaint();
}

}  // namespace
}  // namespace ws
