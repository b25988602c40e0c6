/*
 * Walks a point along a polyline and checks position, segment index, distance travelled and
 * rotation. SetAsStartPoint has to come before Move and also rewinds a finished walk. Each Move
 * spends its distance across as many segments as it needs and returns what it really covered,
 * which is less than asked once the end is reached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/mesh/move_along_path.h"

namespace ws {
namespace {

bool Finite(Quaternion q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(MoveAlongPathTest, FollowsTheCornerAndStopsOnTheLastPoint) {
    MoveAlongPath path({{0, 0}, {1, 0}, {1, 1}});
    path.SetAsStartPoint();
    struct Step {
        float distance, moved;
        Vector2 position;
        int index;
        bool completed;
    } steps[] = {
        {0.5f, 0.5f, {0.5f, 0}, 0, false},
        {1.0f, 1.0f, {1, 0.5f}, 1, false},
        {1.0f, 0.5f, {1, 1}, 2, true},  // only half a unit was left
        {1.0f, 0.0f, {1, 1}, 2, true},  // done: nothing moves
    };
    // The steps build on each other. The second starts half way along the first segment, spends
    // 0.5 reaching the corner and the other 0.5 going up, so it ends at (1, 0.5) with index 1. On
    // completion the index is that of the last point, 2.
    for (const Step& s : steps) {
        EXPECT_FLOAT_EQ(path.Move(s.distance), s.moved);
        EXPECT_NEAR(glm::distance(path.currentPosition, s.position), 0, 1e-6f) << s.distance;
        EXPECT_EQ(path.currentIndex, s.index);
        EXPECT_EQ(path.isCompleted, s.completed);
    }
    EXPECT_FLOAT_EQ(path.travel, 2.0f) << "every unit walked counts, the corner and the last stretch too";

    path.SetAsStartPoint();
    EXPECT_FALSE(path.isCompleted);
    EXPECT_EQ(path.currentPosition, Vector2(0, 0));
    EXPECT_FLOAT_EQ(path.travel, 0);
    EXPECT_FLOAT_EQ(path.Move(5), 2.0f) << "one long step crosses every segment and stops at the end";
    EXPECT_EQ(path.currentPosition, Vector2(1, 1));
}

TEST(MoveAlongPathTest, TooShortPathsAreDoneAtOnce) {
    struct Case {
        std::vector<Vector2> points;
        Vector2 position;
    } cases[] = {{{}, {0, 0}}, {{{3, 4}}, {3, 4}}};
    // With fewer than two points there is no segment to walk: the position is the single point, or
    // zero for an empty path, and computing rotations must not disturb that.
    for (const Case& c : cases) {
        MoveAlongPath path(c.points);
        path.SetAsStartPoint();
        EXPECT_TRUE(path.isCompleted);
        EXPECT_EQ(path.Move(1), 0.0f);
        EXPECT_EQ(path.currentPosition, c.position);
        path.CalculateRotation();
        EXPECT_EQ(path.Move(1), 0.0f);
    }
    MoveAlongPath unstarted({{0, 0}, {1, 0}});
    EXPECT_EQ(unstarted.Move(1), 0.0f) << "no walk before SetAsStartPoint";
}

TEST(MoveAlongPathTest, StepsThatAreNotPositiveGoNowhere) {
    MoveAlongPath path({{0, 0}, {2, 0}});
    path.SetAsStartPoint();
    path.Move(1);
    // NaN is listed because it fails every ordered comparison: a guard that only asked for
    // distance <= 0 would let it into the position.
    for (float d : {-0.5f, 0.0f, std::nanf("")}) {
        EXPECT_EQ(path.Move(d), 0.0f);
        EXPECT_EQ(path.currentPosition, Vector2(1, 0));
    }
}

// Straight runs slerp between equal rotations, and a repeated point makes a segment of no
// length: neither may turn the rig into NaN.
TEST(MoveAlongPathTest, RotationsStayFiniteOnStraightAndRepeatedPoints) {
    // The second segment, from (1, 0) to (1, 0), has no direction of its own, yet its rotation
    // must still face along +x like its neighbours.
    MoveAlongPath path({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}});
    path.CalculateRotation();
    path.SetAsStartPoint();
    // Looking along +x in the x-z plane.
    Quaternion alongX = Quat::LookRotation({1, 0, 0});
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Quat::Angle(path.rotations[i], alongX), 0, 0.1f) << i;
    // The first two steps end exactly on the repeated point and the zero step stays there. The
    // total is 2.5 of a length of 3, half way along the last segment.
    for (float d : {0.25f, 0.75f, 0.0f, 0.5f, 0.5f, 0.5f}) {
        path.Move(d);
        ASSERT_TRUE(Finite(path.currentRotation)) << path.travel;
    }
    // Half way up the last segment the rig has turned half of the 90 degrees.
    EXPECT_EQ(path.currentIndex, 3);
    EXPECT_NEAR(Quat::Angle(path.currentRotation, alongX), 45, 0.5f);
}

}  // namespace
}  // namespace ws
