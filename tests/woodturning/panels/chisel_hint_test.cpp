// The chisel hint of the lathe's cut screen: on the first lathe level a fingertip shows how the
// chisel is steered until the player first drags it; later levels never show it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "screens/tutorial_swipe.h"
#include "tests/woodturning/level/lathe_level_fixture.h"
#include "woodturning/chisel/chisel.h"
#include "woodturning/level/woodturning_cut_step.h"
#include "woodturning/panels/woodturning_cut_ui_view.h"

namespace ws {
namespace {

struct ChiselHintTest : LatheLevelFixture {
    TutorialSwipe* Hint() {
        auto* view = world.FindObjectOfType<WoodturningCutUIView>();
        return view ? view->tutorialSwipe : nullptr;
    }
    bool HintOnScreen() {
        TutorialSwipe* hint = Hint();
        return hint && hint->isShowing() && hint->gameObject().activeInHierarchy();
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Frame();
    }
    // A finger on the playfield, away from every button: it takes up the chisel.
    Vector2 Playfield() { return world.input().screenSize * Vector2(0.5f, 0.45f); }
};

TEST_F(ChiselHintTest, TheFirstLevelShowsTheHintUntilTheChiselIsDragged) {
    Start(1);
    ASSERT_NE(Hint(), nullptr);
    RunFor(0.5);
    EXPECT_FALSE(HintOnScreen()) << "the chisel slides in first";
    RunFor(1);
    ASSERT_TRUE(HintOnScreen());
    Down(Playfield());
    Frame();
    ASSERT_TRUE(handler->stepCut->currentChisel()->touched());
    Frame();
    EXPECT_FALSE(Hint()->isShowing());
    Up(Playfield());
    RunFor(1);
    EXPECT_FALSE(Hint()->gameObject().activeSelf()) << "faded out and gone";
    handler->ResetState();
    RunFor(3);
    EXPECT_FALSE(HintOnScreen()) << "a fresh log does not bring it back";
}

TEST_F(ChiselHintTest, LaterLevelsNeverShowIt) {
    for (int level : {2, 3, 12}) {
        SCOPED_TRACE(level);
        Start(level);
        RunFor(3);
        EXPECT_FALSE(HintOnScreen());
        world.Destroy(handler->gameObject());
        Frame();
    }
}

TEST_F(ChiselHintTest, APlayerAlreadySteeringIsNotShownIt) {
    Start(1);
    RunFor(0.3);
    Down(Playfield());
    RunFor(0.2);
    Up(Playfield());
    RunFor(3);
    EXPECT_FALSE(HintOnScreen());
}

TEST(TutorialSwipeTest, TheFigureOfEightStartsAtItsRightEndAndCrossesInTheMiddle) {
    const Vector2 start = TutorialSwipe::FigureEightAt(0, 260, 300);
    EXPECT_NEAR(start.x, 260, 1e-4f);
    EXPECT_NEAR(start.y, 0, 1e-4f);
    const Vector2 crossing = TutorialSwipe::FigureEightAt(kPi / 2, 260, 300);
    EXPECT_NEAR(crossing.x, 0, 1e-3f);
    EXPECT_NEAR(crossing.y, 0, 1e-3f);
    // Up on one side of the crossing and down on the other: the finger pushes into the log and
    // pulls away again.
    EXPECT_GT(TutorialSwipe::FigureEightAt(kPi / 4, 260, 300).y, 50);
    EXPECT_LT(TutorialSwipe::FigureEightAt(3 * kPi / 4, 260, 300).y, -50);
}

}  // namespace
}  // namespace ws
