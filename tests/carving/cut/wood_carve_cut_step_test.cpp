// The carving machine as the player drives it: a finger held anywhere on the board runs the
// cutter along the path, lifting it stops the cutter; the buzz, the shavings, the closing
// sequence, the reset, and the split that keeps the heart.
#include "carving/cut/wood_carve_cut_step.h"

#include <gtest/gtest.h>

#include "app/autoplay/carve_cut_driver.h"
#include "carving/board/wood_board_detached_piece.h"
#include "carving/cut/lathe_button.h"
#include "carving/cut/wood_carve_cut_ui_view.h"
#include "engine/device/haptics.h"
#include "engine/particles/particle_system.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/ui/button.h"
#include "tests/carving/cut/carve_level_fixture.h"

namespace ws {
namespace {

struct WoodCarveCutStepTest : CarveLevelFixture {
    float Travel() { return cut->currentPath()->travel; }
    bool ButtonPressed() {
        return cut->latheButton->buttonTransform->localPosition().y <
               LatheButton::kReleasedPosition.y - 0.01f;
    }
    Vector2 ResetButtonPx() {
        Button* reset = nullptr;
        for (Button* b : world.FindObjectsOfType<Button>())
            if (b->gameObject().name() == "Button Reset") reset = b;
        EXPECT_NE(reset, nullptr);
        auto corners = RectTransform::Of(reset->gameObject()).GetWorldCorners();
        return Vector2((corners[0] + corners[2]) * 0.5f);
    }
    // Holds until the path is done (the cutter at 5 units a second), then lets go.
    void CutTheWholePath() {
        Hold();
        for (int i = 0; i < 60 * 60 && !cut->ending(); ++i) Frame();
        Lift();
        ASSERT_TRUE(cut->ending());
    }
};

TEST_F(WoodCarveCutStepTest, BeginGlidesTheCutterToTheEntryBeforeItMayCut) {
    Start();
    EXPECT_FALSE(cut->touchEnabled);
    EXPECT_FALSE(cut->cutView->finishButton->activeSelf());
    Seconds(0.3);
    EXPECT_FALSE(cut->touchEnabled);
    Seconds(1.1);
    EXPECT_TRUE(cut->touchEnabled);
    EXPECT_NEAR(cut->clipperPosition().x, Entry().x, 1e-3f);
    EXPECT_NEAR(cut->clipperPosition().y, Entry().y, 1e-3f);
}

TEST_F(WoodCarveCutStepTest, HoldingMovesAtFiveUnitsASecondAndLiftingStopsAtOnce) {
    Start();
    WaitForTouch();
    Hold();
    Seconds(0.5);
    EXPECT_NEAR(Travel(), 2.5f, 0.1f);
    EXPECT_TRUE(ButtonPressed());
    // Still above the board: nothing touched, no shavings.
    EXPECT_EQ(cut->peerVfx->particleCount(), 0);
    Seconds(1);
    EXPECT_NEAR(Travel(), 7.5f, 0.1f);
    EXPECT_GT(cut->peerVfx->particleCount(), 0) << "the cutter is in the wood";
    Lift();
    Frame();
    const float stopped = Travel();
    Seconds(0.5);
    EXPECT_EQ(Travel(), stopped);
    EXPECT_FALSE(ButtonPressed());
    EXPECT_LT(cut->wood->MaterialArea(), 900.0) << "the groove took wood";
}

TEST_F(WoodCarveCutStepTest, ATouchThatBeganOnTheResetButtonNeverMovesTheCutter) {
    Start();
    WaitForTouch();
    Down(ResetButtonPx());
    Frame();
    Move(OverBoard());
    Seconds(1);
    EXPECT_EQ(Travel(), 0);
    Up(OverBoard());
    Frame();
    // The next touch, on the board, is the machine's.
    Hold();
    Seconds(0.5);
    EXPECT_GT(Travel(), 2);
}

TEST_F(WoodCarveCutStepTest, TheBuzzRunsWhileWoodIsRemovedAndStopsJustAfter) {
    Start();
    WaitForTouch();
    Haptics& haptics = world.Get<Haptics>();
    Hold();
    Seconds(0.5);
    EXPECT_FALSE(haptics.active()) << "above the board nothing is removed";
    Seconds(1);
    ASSERT_TRUE(haptics.active());
    EXPECT_EQ(haptics.pattern(), (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(haptics.repeat(), 0);
    Lift();
    Frame();
    EXPECT_TRUE(haptics.active()) << "it holds 0.05 s past the last cut";
    Seconds(0.05);
    EXPECT_FALSE(haptics.active());
}

TEST_F(WoodCarveCutStepTest, WithVibrationOffNothingBuzzes) {
    OptionSetting::vibrateEnabled = false;
    Start();
    WaitForTouch();
    Hold();
    Seconds(2);
    EXPECT_LT(cut->wood->MaterialArea(), 900.0);
    EXPECT_FALSE(world.Get<Haptics>().active());
}

TEST_F(WoodCarveCutStepTest, ResetRestoresTheBoardAndPutsTheCutterAtTheEntry) {
    Start();
    WaitForTouch();
    Hold();
    Seconds(2);
    Lift();
    Frame();
    ASSERT_LT(cut->wood->MaterialArea(), 900.0);
    // Through the screen's button, as the player resets: the ad layer hands the reset on.
    cut->cutView->ResetState();
    Seconds(0.2);
    EXPECT_NEAR(cut->wood->MaterialArea(), 900.0, 1e-3);
    EXPECT_EQ(cut->clipperPosition(), Entry());
    EXPECT_EQ(Travel(), 0);
    EXPECT_TRUE(cut->touchEnabled);
}

// The groove closes a little before the path's end: a reset then must take the pieces that split
// off with it, or they lie over the restored board, wood twice.
TEST_F(WoodCarveCutStepTest, AResetAfterTheSplitTakesThePiecesAway) {
    Start();
    WaitForTouch();
    Hold();
    for (int i = 0; i < 60 * 60 && cut->detachedPieces.empty() && !cut->ending(); ++i) Frame();
    Lift();
    Frame();
    ASSERT_FALSE(cut->detachedPieces.empty()) << "the closed groove split the frame off";
    ASSERT_FALSE(cut->ending());
    cut->OnReset();
    Frame();
    EXPECT_TRUE(cut->detachedPieces.empty());
    EXPECT_TRUE(world.FindObjectsOfType<WoodBoardDetachedPiece>().empty());
    EXPECT_NEAR(cut->wood->MaterialArea(), 900.0, 1e-3);
}

// The path ends with the finger still down: the step asks for End every frame from then on, but
// the closing plays once: 3 s to completion, then each piece flies 0.3 s later for 1.4 s.
TEST_F(WoodCarveCutStepTest, TheEndPlaysOnceAndThePiecesFlyOffAndGo) {
    Start();
    WaitForTouch();
    cut->latheMoveSpeed = 20;  // the same path, sooner
    Hold();
    for (int i = 0; i < 60 * 30 && !cut->ending(); ++i) Frame();
    ASSERT_TRUE(cut->ending());
    ASSERT_FALSE(cut->detachedPieces.empty()) << "the closed groove split the frame off";
    WoodBoardDetachedPiece* piece = cut->detachedPieces.front();
    const Vector3 lying = piece->transform().position();
    Seconds(1);  // the finger stays down
    EXPECT_EQ(world.Get<SequenceRunner>().runningCount(), 1);
    EXPECT_FALSE(cut->cutView->gameObject().activeSelf());
    Seconds(1.9);
    EXPECT_FALSE(cut->isCompleted);
    EXPECT_EQ(handler->currentStep(), cut);
    Seconds(0.2);
    EXPECT_EQ(handler->currentStep(), handler->stepSpray) << "the cut completed 3 s after the path ended";
    Seconds(1);
    EXPECT_TRUE(cut->detachedPieces.empty());
    const Vector3 flying = piece->transform().position();
    EXPECT_LT(flying.x, lying.x);
    EXPECT_GT(flying.y, lying.y);
    Seconds(0.8);
    EXPECT_TRUE(world.FindObjectsOfType<WoodBoardDetachedPiece>().empty());
    Lift();
    Frame();
}

// The bot's finger on the real input path, round the whole heart at the machine's own speed.
TEST_F(WoodCarveCutStepTest, TheFullPathSplitsTheBoardAndKeepsTheHeart) {
    Start();
    CarveCutDriver driver;
    driver.OnLevelStarted(*handler);
    for (int i = 0; i < 60 * 40 && handler->currentStep() == cut; ++i) {
        driver.Drive(world, *handler);
        Frame();
    }
    ASSERT_EQ(handler->currentStep(), handler->stepSpray);
    ASSERT_TRUE(driver.kept().has_value());
    EXPECT_GT(*driver.kept(), 0.75);
    EXPECT_LT(*driver.kept(), 1.1);
    nlohmann::json entry;
    driver.Report(entry);
    EXPECT_EQ(entry["outline"], "heart");
}

}  // namespace
}  // namespace ws
