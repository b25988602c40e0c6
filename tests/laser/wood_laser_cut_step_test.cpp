// The laser cut played through its level: the intro, steering by relative drag, snapping onto the
// guide line, burning, travel and the finish button, the beam and the pieces that fly off.
#include <gtest/gtest.h>

#include <cmath>

#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "carving/board/wood_board_detached_piece.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "geometry/polygon/clipper_extension.h"
#include "laser/laser_controller.h"
#include "laser/laser_template.h"
#include "screens/tutorial_swipe.h"
#include "laser/wood_laser_cut_view.h"
#include "laser/spray/wood_laser_spray_step.h"
#include "tests/laser/laser_level_fixture.h"

namespace ws {
namespace {

// Plays the laser cut on a running level and reads the result back as wood area, laser position,
// travel and beam length. A test calls Start first, and PlayIntro before it steers, because touch
// is off while the intro runs. Steering goes through FingerDown and FingerBy, which feed the
// simulated pointer and run a frame; wood that must go in advance is cut by calling Clip directly.
// The limits checked are speeds times this step of a sixtieth of a second: 4 units a second for
// the dead zone, 12 for the cap.
constexpr float kDt = 1.0f / 60;

struct WoodLaserCutStepTest : LaserLevelFixture {
    Vector2 finger{360, 640};

    void FingerDown() {
        Down(finger);
        Frame();
    }
    // Adds to the stored finger position, so repeated calls make one continuous drag. FingerDown
    // has to come first, or there is no touch to drag.
    void FingerBy(Vector2 delta) {
        finger += delta;
        Move(finger);
        Frame();
    }
    // The mesh is kBeamMeshLength long at scale 1, so the z scale times that length gives the
    // length as drawn.
    float BeamLength() const { return cut->laser->beam->localScale().z * LaserController::kBeamMeshLength; }
};

TEST_F(WoodLaserCutStepTest, TheBoardIsTrimmedToARoundedRectangleAndTheGuideIsAClosedLoop) {
    Start();
    // 30 x 30 less the four corners outside quarter circles of 3.75.
    EXPECT_NEAR(Material(), 900 - (4 - M_PI) * 3.75 * 3.75, 0.5);
    const auto& guide = cut->guidePoints();
    // The loop repeats its first point at the end, so even a triangle would have four entries.
    ASSERT_GT(guide.size(), 3u);
    EXPECT_EQ(guide.front(), guide.back());
}

TEST_F(WoodLaserCutStepTest, TheIntroDrawsTheLineBringsTheLaserAndHintsUntilTheFirstTouch) {
    Start();
    Frame();
    EXPECT_FALSE(cut->touchEnabled);
    EXPECT_FALSE(cut->cutView->finishButtonEnabled());
    PlayIntro();
    EXPECT_FLOAT_EQ(cut->lineUpperBound(), cut->lineMeshTotalLength);
    EXPECT_NEAR(glm::length(LaserPoint() - cut->laserStartPosition), 0, 1e-3f);
    EXPECT_TRUE(cut->laser->IsActive());
    TutorialSwipe* hint = cut->cutView->tutorialSwipe;
    // The hint comes a while after the intro, and 70 frames give it about 1.2 seconds.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_TRUE(hint->isShowing());
    FingerDown();
    Frame();
    EXPECT_FALSE(hint->isShowing());
}

TEST_F(WoodLaserCutStepTest, SmallFingerMotionsAddUpInsteadOfBeingLost) {
    Start();
    PlayIntro();
    // A finger motion worth 60 % of the dead zone each frame.
    const Vector3 start = LaserPoint();
    // One step is 0.6 x 4 / 60 = 0.04 units against a dead zone of 0.067. The first is held back
    // whole, and the second brings the sum to 0.08, which passes and arrives in full.
    const Vector2 step = FingerDeltaTo(start + Vector3(0.6f * 4 * kDt, 0, 0));
    FingerDown();
    FingerBy(step);
    EXPECT_EQ(LaserPoint(), start);
    FingerBy(step);
    EXPECT_NEAR(LaserPoint().x - start.x, 2 * 0.6f * 4 * kDt, 0.01f) << "both frames' motion arrives";
}

TEST_F(WoodLaserCutStepTest, AFastSwipeMovesTheLaserTwelveUnitsASecondAndTheRestIsLost) {
    Start();
    PlayIntro();
    const Vector3 start = LaserPoint();
    FingerDown();
    // Asks for 5 units in one frame, while the cap lets through 12 / 60 = 0.2.
    FingerBy(FingerDeltaTo(start + Vector3(-5, 0, 0)));
    EXPECT_NEAR(glm::length(LaserPoint() - start), 12 * kDt, 1e-3f);
    const Vector3 after = LaserPoint();
    Frame();  // the finger holds still: nothing of the swipe is left over
    EXPECT_EQ(LaserPoint(), after);
}

TEST_F(WoodLaserCutStepTest, CuttingTenUnitsShowsTheFinishButtonAndResetKeepsItShown) {
    Start();
    PlayIntro();
    FingerDown();
    // Straight up the board's middle at 9 units a second, well inside the cap.
    const Vector2 perFrame = FingerDeltaTo(LaserPoint() + Vector3(0, 0, 9 * kDt));
    const double whole = Material();
    int frames = 0;
    // At 0.15 units a frame, 10 units of burning take about 67 frames plus the way to the wood.
    // The limit of 400 ends the loop if travel stops adding up.
    while (cut->snapModeMoveDistance < 10 && frames < 400) {
        // Checked before each move, so a button that shows before 10 units are cut fails here.
        EXPECT_FALSE(cut->cutView->finishButtonEnabled());
        FingerBy(perFrame);
        ++frames;
    }
    EXPECT_TRUE(cut->cutView->finishButtonEnabled());
    EXPECT_LT(Material(), whole);
    cut->OnReset();
    EXPECT_EQ(cut->snapModeMoveDistance, 0);
    EXPECT_NEAR(Material(), whole, 1e-6);
    EXPECT_TRUE(cut->cutView->finishButtonEnabled());
}

TEST_F(WoodLaserCutStepTest, MovingOverCutAwayWoodAddsNoTravel) {
    Start();
    PlayIntro();
    // The strip the laser runs over is gone already.
    cut->Clip({15, -1}, {15, 12});
    FingerDown();
    const Vector2 perFrame = FingerDeltaTo(LaserPoint() + Vector3(0, 0, 9 * kDt));
    for (int i = 0; i < 60; ++i) FingerBy(perFrame);
    // Makes sure the laser really went up the strip, since a laser standing still would also leave
    // the travel at 0.
    EXPECT_GT(LaserPoint().z, -9);
    EXPECT_EQ(cut->snapModeMoveDistance, 0);
}

TEST_F(WoodLaserCutStepTest, TheLaserSnapsOntoTheGuideLineOnlyOverWood) {
    Start();
    PlayIntro();
    const Vector2 onLine = cut->guidePoints()[0];
    // From just inside the line, aim 0.1 beside it, a little way along.
    const Vector2 normal = glm::normalize(onLine - Vector2(15, 15));
    const Vector2 from = onLine - 0.3f * normal;
    struct Case {
        const char* name;
        bool clearWood;
        bool snaps;
    };
    for (Case c : {Case{"over wood", false, true}, Case{"over a cut-away gap", true, false}}) {
        SCOPED_TRACE(c.name);
        // Brings the wood back, so the second case doesn't inherit the burn of the first.
        cut->OnReset();
        if (c.clearWood)
            cut->wood->ClipEveryBlock(
                ClipperExtension::ToPolygon(std::vector<Vector2>{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, false,
                                            false),
                ClipType::Difference);
        cut->SetClipperPos(from);
        cut->Clip(from, from);  // where the laser stands, its burn has walls
        FingerDown();
        const Vector2 target = onLine - 0.1f * normal;
        // The move from 0.3 to 0.1 inside the line is 0.2 units: beyond the dead zone and just
        // what the cap allows in one frame.
        FingerBy(FingerDeltaTo(Ground(target)));
        const Vector2 at = cut->WorldToClipSpace(LaserPoint());
        const Vector2 q = cut->ClosestPositionToShape(target);
        // A snapped laser sits on the nearest guide point, an unsnapped one about 0.1 short of it.
        // Comparing with the flag checks both outcomes.
        EXPECT_EQ(glm::length(at - q) < 1e-3f, c.snaps) << at.x << "," << at.y;
        Up(finger);
        Frame();
    }
}

TEST_F(WoodLaserCutStepTest, TheBeamReachesThroughTheHoleWithoutContactAndStopsOnWood) {
    Start();
    PlayIntro();
    Frame();
    EXPECT_NEAR(BeamLength(), cut->laserLength + 3.054001f, 1e-3f) << "off the board";
    EXPECT_FALSE(cut->peerVfx->isPlaying());
    // Cutting into the board re-creates the colliders at the cut every frame: contact holds.
    cut->SetClipperPos({15, 10});
    FingerDown();
    const Vector2 perFrame = FingerDeltaTo(LaserPoint() + Vector3(0, 0, 9 * kDt));
    for (int i = 0; i < 20; ++i) {
        FingerBy(perFrame);
        EXPECT_TRUE(cut->peerVfx->isPlaying()) << "frame " << i;
        // Over wood the beam is exactly laserLength, without the extra reach it has off the board.
        EXPECT_NEAR(BeamLength(), cut->laserLength, 1e-3f) << "frame " << i;
    }
}

TEST_F(WoodLaserCutStepTest, ACutOfNoLengthBurnsASpotAndAStillFrameCutsNothing) {
    Start();
    PlayIntro();
    const double whole = Material();
    EXPECT_TRUE(cut->Clip({15, 15}, {15, 15}));
    // With both ends equal the burn is a single disc, so its area is compared with that of a
    // circle of half the clipper's diameter.
    const double spot = whole - Material();
    const float r = cut->clipper->diameter / 2;
    EXPECT_NEAR(spot, M_PI * r * r, 0.1 * M_PI * r * r);
    // Stands the laser on untouched wood away from the spot, where even a tiny cut would lower the
    // area.
    cut->SetClipperPos({10, 10});
    FingerDown();
    finger += Vector2(30, 0);
    Move(finger);
    Frame(0);  // no time: the dead zone is zero wide and the cap too
    EXPECT_NEAR(Material(), whole - spot, 1e-6);
}

TEST_F(WoodLaserCutStepTest, ASplitOffPieceIsCutWhileYoungThenFliesAwayAndGoes) {
    Start();
    PlayIntro();
    // Runs past both side edges, so the strip below the line comes off as one piece.
    cut->Clip({-1, 4}, {31, 4});
    ASSERT_EQ(cut->detachedPieces.size(), 1u);
    WoodBoardDetachedPiece* piece = cut->detachedPieces[0];
    LifeToken life = piece->lifeToken();
    const Vector3 before = piece->transform().position();
    for (int i = 0; i < 24; ++i) Frame();  // 0.4 s
    // The step has let go of the piece by now, though the object itself lives on.
    EXPECT_TRUE(cut->detachedPieces.empty());
    for (int i = 0; i < 30; ++i) Frame();
    // Must stay an assertion that stops the test: piece is a raw pointer, and reading it after the
    // object is destroyed would be invalid.
    ASSERT_FALSE(life.expired());
    EXPECT_GT(piece->transform().position().y, before.y);
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_TRUE(life.expired());
}

TEST_F(WoodLaserCutStepTest, TheSameSkinKeepsTheLaserAnotherReplacesItInPlace) {
    Start();
    PlayIntro();
    LaserController* first = cut->laser;
    cut->SpawnLaser(MakeLaserTemplate(first->GetId(), LaserLook{}));
    EXPECT_EQ(cut->laser, first);
    // Switched off so that the replacement has a state to take over as well as a position.
    first->SetActive(false);
    // Read before the swap, because the old laser may not outlive it.
    const Vector3 at = first->transform().position();
    cut->SpawnLaser(MakeLaserTemplate("laser_2", LaserLook{}));
    ASSERT_NE(cut->laser, first);
    EXPECT_EQ(cut->laser->GetId(), "laser_2");
    EXPECT_FALSE(cut->laser->IsActive());
    EXPECT_NEAR(glm::length(cut->laser->transform().position() - at), 0, 1e-4f);
}

TEST_F(WoodLaserCutStepTest, FinishingSendsTheLaserAwayThenCompletes) {
    Start();
    PlayIntro();
    cut->OnFinish();
    EXPECT_FALSE(cut->touchEnabled);
    EXPECT_FALSE(cut->isCompleted);
    for (int i = 0; i < 65; ++i) Frame();
    // Which of the two holds depends on how far the handover has got after 65 frames, so either is
    // accepted.
    EXPECT_TRUE(handler->stepSpray->isActiveAndEnabled() || cut->isCompleted);
    EXPECT_NEAR(LaserPoint().x, cut->laserHiddenPosition.x, 1e-3f);
    EXPECT_FALSE(cut->laser->gameObject().activeSelf());
}

}  // namespace
}  // namespace ws
