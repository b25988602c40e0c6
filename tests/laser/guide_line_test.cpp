// The laser level's pure geometry: the guide line pushed outside the outline, the nearest point
// of a polyline, and how far the laser follows the finger in one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "laser/guide_line.h"
#include "laser/laser_steering.h"

namespace ws {
namespace {

// A counter-clockwise 4 x 4 square with its edges' midpoints.
const std::vector<Vector2> kSquareCcw = {{0, 0}, {2, 0}, {4, 0}, {4, 2}, {4, 4}, {2, 4}, {0, 4}, {0, 2}};

TEST(GuideLineTest, TheExternalLineOfAReversedCcwSquareRunsOutsideIt) {
    // As the cut step hands it over: reversed, with the first point repeated at the end.
    std::vector<Vector2> reversed(kSquareCcw.rbegin(), kSquareCcw.rend());
    reversed.push_back(reversed.front());
    // The repeated end point closes the loop but gets no point of its own: nine go in and eight
    // come out, in the same order.
    const std::vector<Vector2> line = CalculateExternalLine(reversed, 0.15f, 1);
    ASSERT_EQ(line.size(), kSquareCcw.size());
    struct Case {
        Vector2 source, expected;
    };
    // A corner moves 0.15 along its diagonal, which is 0.15 / sqrt(2), about 0.106, on each axis.
    const float d = 0.15f / std::sqrt(2.0f);
    for (Case c : {Case{{2, 0}, {2, -0.15f}}, Case{{4, 2}, {4.15f, 2}}, Case{{2, 4}, {2, 4.15f}},
                   Case{{0, 2}, {-0.15f, 2}}, Case{{0, 0}, {-d, -d}}, Case{{4, 4}, {4 + d, 4 + d}}}) {
        // A point's index in the input is also its index in the output. The search stops before
        // the repeated last point, which has no entry in the line.
        auto at = std::find(reversed.begin(), reversed.end() - 1, c.source) - reversed.begin();
        EXPECT_NEAR(line[static_cast<size_t>(at)].x, c.expected.x, 1e-5f) << c.source.x << "," << c.source.y;
        EXPECT_NEAR(line[static_cast<size_t>(at)].y, c.expected.y, 1e-5f) << c.source.x << "," << c.source.y;
    }
}

TEST(GuideLineTest, RepeatedPointsGiveNoDirectionInsteadOfNotANumber) {
    // The first two points form an edge of length zero, and normalising it would divide 0 by 0.
    const std::vector<Vector2> points = {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}};
    for (Vector2 p : CalculateExternalLine(points, 0.15f, 1)) {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(std::isfinite(p.y));
    }
    // A single point has no edge to push outwards, so the result is empty.
    EXPECT_TRUE(CalculateExternalLine({{1, 1}}, 0.15f, 1).empty());
}

TEST(GuideLineTest, TheNearestPointLiesOnASegmentNotOnlyAtCorners) {
    const std::vector<Vector2> loop = {{0, 0}, {4, 0}, {4, 4}, {0, 0}};
    struct Case {
        Vector2 p, expected;
    };
    for (Case c :
         {Case{{2, -1}, {2, 0}}, Case{{5, 2}, {4, 2}}, Case{{1, 2}, {1.5f, 1.5f}}, Case{{-3, -3}, {0, 0}}}) {
        // (1, 2) projects onto the diagonal at x = y = (1 + 2) / 2 = 1.5, while (-3, -3) lies
        // beyond the diagonal's end and is held at the corner (0, 0).
        const Vector2 q = ClosestPointOnPolyline(loop, c.p);
        EXPECT_NEAR(q.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(q.y, c.expected.y, 1e-5f);
    }
}

TEST(LaserSteeringTest, DeadZoneAndSpeedCapPerFrame) {
    // Both limits are speeds times the frame time: here the dead zone is 4 / 60, about 0.067, and
    // the cap is 12 / 60 = 0.2. A distance equal to the dead zone does not move the laser; between
    // the two limits it covers the full distance.
    const float dt = 1.0f / 60;
    struct Case {
        const char* name;
        float distance;
        bool moves;
        float travelled;
    };
    const Case cases[] = {
        {"within the dead zone", 4 * dt * 0.9f, false, 0},
        {"exactly at the dead zone", 4 * dt, false, 0},
        {"between dead zone and cap", 8 * dt, true, 8 * dt},
        {"a fast swipe is capped", 100 * dt, true, 12 * dt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LaserStep step = StepLaserTowards({0, 0, 1}, {c.distance, 0, 1}, dt);
        EXPECT_EQ(step.moves, c.moves);
        EXPECT_NEAR(step.to.x, c.travelled, 1e-5f);
        // The reported distance is the full one to the target, even when the step is capped or not
        // taken.
        EXPECT_NEAR(step.distance, c.distance, 1e-5f);
    }
    // With dt at 0 both limits are 0, so a distance of 3 is past the dead zone, yet the cap leaves
    // nothing to travel.
    EXPECT_FALSE(StepLaserTowards({0, 0, 0}, {3, 0, 0}, 0).moves) << "a frame of no time moves nothing";
}

}  // namespace
}  // namespace ws
