// The cut step on the real lathe level: the spinning log, the target outline and its protected
// border, the chisel it spawns and parks, and the fresh blank after a cut that leaves no wood.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/render/line_renderer.h"
#include "tests/woodturning/level/lathe_level_fixture.h"
#include "woodturning/chisel/chisel.h"
#include "woodturning/lathe/detached_piece.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/target_outline.h"
#include "woodturning/level/woodturning_cut_step.h"
#include "woodturning/level/woodturning_skin_customization.h"

namespace ws {
namespace {

using Points = std::vector<Vector2>;

// The size check comes first because the loop indexes both lists by the length of one. A failed
// ASSERT leaves only this helper, not the test that called it.
void ExpectPoints(const Points& got, const Points& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-5f) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-5f) << "point " << i;
    }
}

// The end points stay put, and the points next to them go straight up by r whatever the slope.
// Points further in move by r to the left of the line from their previous to their next neighbour.
TEST(PatternBorderTest, TheBorderLiesToTheLeftOfTheOutline) {
    const float r = 0.03f;
    struct Case {
        const char* what;
        Points in, out;
    };
    // In the seven-point case, the point (1, -1) lies between (0, -1) and (1, 1 - 1), so its
    // direction is (1, 1) and its left is (-1, 1) scaled to length 1. With r = 0.03 it moves by
    // about 0.0212 on each axis, to (0.9788, -0.9788). The next point, (1, 0), has a vertical
    // direction and moves to (0.97, 0).
    const Case cases[] = {
        {"two points stay as they are", {{-1, 0}, {1, 0}}, {{-1, 0}, {1, 0}}},
        {"three: the inner point only goes up", {{-1, 0}, {0, -2}, {1, 0}}, {{-1, 0}, {0, -2 + r}, {1, 0}}},
        {"four: both inner points only go up",
         {{-1, 0}, {-1, -2}, {1, -2}, {1, 0}},
         {{-1, 0}, {-1, -2 + r}, {1, -2 + r}, {1, 0}}},
        {"a flat run moves up, a rising one to the left",
         {{-2, 0}, {-2, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {3, 0}},
         {{-2, 0},
          {-2, -1 + r},
          {0, -1 + r},
          {1 - r * std::sqrt(0.5f), -1 + r * std::sqrt(0.5f)},
          {1 - r, 0},
          {1, 1 + r},
          {3, 0}}},
        {"neighbours on one spot give no direction",
         {{-2, 0}, {-2, -1}, {0, -1}, {-2, -1}, {1, 0}},
         {{-2, 0}, {-2, -1 + r}, {0, -1}, {-2, -1 + r}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(WoodturningCutStep::GetPatternColliderPoints(c.in, r), c.out);
    }
}

// Both helpers go through the handler, which is null until Start() has run, so each test calls
// Start() first.
struct WoodturningCutStepTest : LatheLevelFixture {
    WoodturningCutStep& cut() { return *handler->stepCut; }
    Vector2 ChiselAt() { return Vector2(cut().currentChisel()->transform().position()); }
};

TEST_F(WoodturningCutStepTest, BeginShowsTheTargetAndItsProtectedBorder) {
    Start();
    WoodturningCutStep& step = cut();
    TargetOutline* shown = step.patternConstructorMid();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->gameObject().activeInHierarchy());
    EXPECT_FALSE(shown->edgeCollider2D->gameObject().activeSelf()) << "only its lines show";
    EXPECT_EQ(shown->rendererTop->positionCount(), static_cast<int>(FirstPattern()->points.size()));
    ASSERT_NE(step.patternCollider, nullptr);
    EXPECT_TRUE(step.patternCollider->gameObject().activeInHierarchy());
    EXPECT_EQ(step.patternCollider->gameObject().tag, "PatternBound");
    // Only the wiring is checked here, that the border is made from the target's collider points
    // with a width of 0.03; the geometry itself is covered by the test above.
    ExpectPoints(step.patternCollider->points(),
                 WoodturningCutStep::GetPatternColliderPoints(FirstPattern()->EdgeColliderPoints(), 0.03f));
    EXPECT_TRUE(step.gameObjectUI->activeSelf());

    handler->NextState();  // level 1: no advertisement
    Frame();
    EXPECT_EQ(step.patternConstructorMid(), nullptr);
    EXPECT_EQ(step.patternConstructorTop(), nullptr);
    EXPECT_FALSE(step.patternCollider->gameObject().activeSelf());
    EXPECT_FALSE(step.currentChisel()->gameObject().activeSelf());
    EXPECT_FALSE(step.gameObjectUI->activeSelf());
    // The step has already dropped its pointers, so a further frame passes before the world itself
    // is searched for leftover instances.
    Frame();
    EXPECT_EQ(world.FindObjectOfType<TargetOutline>(true), nullptr) << "the target instances are gone";
}

TEST_F(WoodturningCutStepTest, TheLogSpinsAboutTheAxisAtTheCutSpeedOnlyWhileTheStepRuns) {
    Start();
    Transform& log = cut().woodShapeController->transform();
    const float dt = 1.0f / 60;
    Frame(dt);
    float angle = 0;
    Vector3 axis(0);
    for (int i = 0; i < 3; ++i) {
        Quaternion before = log.localRotation();
        Frame(dt);
        // The new rotation times the inverse of the old one leaves just the turn made in this
        // frame, however far the log had turned before.
        Quaternion step = log.localRotation() * glm::inverse(before);
        angle = glm::degrees(glm::angle(step));
        axis = glm::axis(step);
        // 4000 degrees a second over 1/60 s is about 66.67 degrees a frame. The axis below is
        // compared without its sign, so either direction of spin passes.
        EXPECT_NEAR(angle, std::fmod(4000 * dt, 360.0f), 0.05f);
        EXPECT_NEAR(std::abs(axis.x), 1, 1e-4f);
    }
    handler->NextState();
    Frame(dt);
    // The sanding step turns the log on at its own, slower speed: the cut step's turn is gone.
    Quaternion before = log.localRotation();
    // At 1200 degrees a second the frame's turn is 20 degrees. If the cut step were still turning
    // the log as well, its 66.67 degrees would show up here.
    Frame(dt);
    EXPECT_NEAR(glm::degrees(glm::angle(log.localRotation() * glm::inverse(before))), 1200 * dt, 0.05f);
}

TEST_F(WoodturningCutStepTest, TheStartChiselParksAndTheSameChiselIsNotRespawned) {
    Start();
    Chisel* first = cut().currentChisel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, "rnd_big");
    for (int i = 0; i < 40; ++i) Frame();  // its slide up to the parking place
    EXPECT_NEAR(ChiselAt().x, 0, 1e-4f);
    EXPECT_NEAR(ChiselAt().y, -6.65f, 1e-4f);

    WoodturningSkinCustomization& skins = *handler->customization;
    // Comparing pointers rather than ids is what proves that choosing the chisel already in use
    // spawns no second one.
    skins.UpdateChisel("rnd_big");
    EXPECT_EQ(cut().currentChisel(), first);
    skins.UpdateChisel("no_such_chisel");
    EXPECT_EQ(cut().currentChisel(), first) << "an unknown id keeps the chisel in use";

    skins.UpdateChisel("sqr_big");
    Chisel* second = cut().currentChisel();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->id, "sqr_big");
    EXPECT_TRUE(first->gameObject().destroyed());
    ASSERT_NE(cut().particlePeel, nullptr);
    EXPECT_EQ(cut().particlePeel->transform().parent(), &second->transform())
        << "the peel rides the new chisel";
    // The old chisel was destroyed just above, so the peel is checked again a frame later to show
    // that it did not go with it.
    Frame();
    EXPECT_FALSE(cut().particlePeel->gameObject().destroyed());
}

TEST_F(WoodturningCutStepTest, ACutThatClearsTheLogPutsAFreshBlankOnTheLathe) {
    Start();
    for (int i = 0; i < 40; ++i) Frame();
    WoodShapeController& wood = *cut().woodShapeController;
    // A copy taken before the cut, so the blank put back later can be compared with it vertex by
    // vertex.
    const ClipperLib::Path blank = wood.Polygon();
    // Moves the chisel off its parking place. Left there, it would already be at y = -6.65 and the
    // check after the hand-over would prove nothing.
    cut().currentChisel()->Teleport({1, -2, 0});
    // Clip paths are in whole numbers, 1000000 to the unit, so this box spans -20 to 20 in x and
    // -20 to 5 in y. It covers the whole profile, which lies at or below y = 0.
    ClipperLib::Path everything = {
        {-20000000, -20000000}, {20000000, -20000000}, {20000000, 5000000}, {-20000000, 5000000}};
    auto* turning = wood.GetComponent<TurningMeshBuilder>();
    ASSERT_NE(turning, nullptr);
    // The start of the level may have built the mesh already, so later checks count from this
    // value and not from zero.
    const int rebuilds = turning->rebuildCount();

    // Inside the cut nothing acts on it: no fresh blank, no rebuilt mesh, no parked chisel.
    ClipResult result = wood.Clip(everything);
    EXPECT_TRUE(result.cleared);
    EXPECT_TRUE(wood.IsClear());
    EXPECT_EQ(turning->rebuildCount(), rebuilds);
    EXPECT_NEAR(cut().currentChisel()->previousPosition().y, -2, 1e-5f);

    // Handed over, the step puts a fresh blank on the lathe and parks the chisel.
    wood.HandOver(result);
    // No frame runs between HandOver and these checks, so the reset and the parking have to happen
    // within the call itself.
    EXPECT_EQ(wood.Polygon(), blank);
    EXPECT_FALSE(wood.IsClear());
    EXPECT_NEAR(cut().currentChisel()->previousPosition().y, -6.65f, 1e-5f) << "the chisel went back to park";
    EXPECT_FALSE(cut().isCompleted);
    Frame();
    // The shape changed twice, once by the cut and once by the reset, but the mesh is rebuilt at
    // the end of the frame, so the count rises by one and not by two.
    EXPECT_EQ(turning->rebuildCount(), rebuilds + 1) << "one rebuild for the cut and the reset together";
}

TEST_F(WoodturningCutStepTest, AFingerDraggedUpCutsTheSpinningLog) {
    Start();
    for (int i = 0; i < 40; ++i) Frame();
    WoodShapeController& wood = *cut().woodShapeController;
    const ClipperLib::Path blank = wood.Polygon();
    // From low on the screen, above the chisel rack (pixels count from the bottom), straight up:
    // the chisel follows the finger's travel, into the wood.
    Down({360, 300});
    Frame();
    // 120 moves of 4 pixels take the finger from y = 300 to y = 780, one move a frame. The release
    // below is at the same spot as the last move and adds no travel of its own.
    for (int i = 1; i <= 120; ++i) {
        Move({360, 300 + 4.0f * i});
        Frame();
    }
    Up({360, 780});
    Frame();
    // The parking place is at y = -6.65, so passing -6.0 takes a real climb and not just the end
    // of the slide to park.
    EXPECT_GT(ChiselAt().y, -6.0f) << "the chisel followed the finger";
    EXPECT_NE(wood.Polygon(), blank) << "and cut the wood";
}

TEST_F(WoodturningCutStepTest, PiecesStillFlyingGoWhenTheLevelClears) {
    Start();
    WoodShapeController& wood = *cut().woodShapeController;
    // A slot through the axis at x = 3 parts the log; the short end flies off.
    ClipperLib::Path slot = {
        {2900000, -6000000}, {3100000, -6000000}, {3100000, 1000000}, {2900000, 1000000}};
    // Clip throws the loose end off by itself, so the piece exists without any HandOver.
    ASSERT_TRUE(wood.Clip(slot));
    Frame();
    std::vector<DetachedPiece*> flying = world.FindObjectsOfType<DetachedPiece>();
    ASSERT_EQ(flying.size(), 1u);
    handler->ClearLevel();
    // Checked with no frame in between: a piece also goes by itself once its time is up, and here
    // it must be ClearLevel that removes it.
    EXPECT_TRUE(flying[0]->gameObject().destroyed());
}

}  // namespace
}  // namespace ws
