#include <gtest/gtest.h>

#include <vector>

#include "woodturning/profile/profile_edge.h"

namespace ws {
namespace {

using ProfileEdge::SmoothPoints;

TEST(ProfileEdgeTest, CornerCurveReachesHalfTheShortSideOrTheCornerSize) {
    struct Case {
        float before;  // length of the segment before the corner
        float after;
        float aDistance, bDistance;
        bool bKept;
        size_t count;
    } cases[] = {
        // lp / 4 = 0.02 is not above K: A sits half way, 0.04 from the corner.
        {0.08f, 1, 0.04f, 0.025f, true, 6},
        {0.2f, 1, 0.025f, 0.025f, true, 6},
        // The other side is min(ln / 2, K); at the midpoint B is left to the next corner.
        {1, 0.04f, 0.025f, 0.02f, false, 5},
    };
    std::vector<Vector2> scratch;
    for (const Case& c : cases) {
        // Down the left side and along the bottom: the corner at the origin.
        std::vector<Vector2> points = {{0, c.before}, {0, 0}, {c.after, 0}};
        SmoothPoints(points, scratch);
        ASSERT_EQ(points.size(), c.count) << c.before << " " << c.after;
        EXPECT_EQ(points.front(), Vector2(0, c.before));
        EXPECT_EQ(points.back(), Vector2(c.after, 0));
        EXPECT_NEAR(points[1].y, c.aDistance, 1e-6f);
        // The curve at t = 1/3 and 2/3 of A-C-B.
        Vector2 a{0, c.aDistance}, b{c.bDistance, 0};
        Vector2 third = (4.0f / 9) * a + (1.0f / 9) * b;
        EXPECT_NEAR(points[2].x, third.x, 1e-6f);
        EXPECT_NEAR(points[2].y, third.y, 1e-6f);
        if (c.bKept) {
            EXPECT_NEAR(points[4].x, c.bDistance, 1e-6f);
        }
    }
}

TEST(ProfileEdgeTest, TooShortToHaveCornersStaysAsItIs) {
    std::vector<Vector2> scratch;
    std::vector<Vector2> two = {{0, 0}, {1, 0}};
    SmoothPoints(two, scratch);
    EXPECT_EQ(two.size(), 2u);
    // A repeated point has no direction: the curve collapses onto it instead of going NaN.
    std::vector<Vector2> repeated = {{0, 1}, {0, 0}, {0, 0}, {1, 0}};
    SmoothPoints(repeated, scratch);
    for (Vector2 p : repeated) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
}  // namespace ws
