/*
 * Pins down the edge cases of the 2D helpers: what they return for empty, single-point, parallel
 * and zero-length input, and which limits count as inside. The tables pair input with the expected
 * result, so a new case is usually one more row. Two conventions matter to callers: the area sum
 * is neither closed nor halved, and an intersection point is written even when the segments miss.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polygon/lines.h"
#include "geometry/polygon/math_extension.h"

namespace ws {
namespace {

using namespace MathExtension;

// The sum takes x1 * y2 - x2 * y1 over neighbouring points only. The shifted square gives -10 + 11
// + 11 = 12; the pair from the last point back to the first would add -10 and bring it to 2.
TEST(MathExtensionTest, AreaIsTheOpenUnhalvedCrossSum) {
    struct Case {
        std::vector<Vector2> points;
        float area;
    } cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
        // The missing closing pair is what makes a shifted square differ.
        {{{10, 10}, {11, 10}, {11, 11}, {10, 11}}, 12},
        // Where the walk starts matters too.
        {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}, 1},
        {{{3, 4}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Area(c.points), c.area) << c.points.size();
}

TEST(MathExtensionTest, SegmentIntersectionIncludesBothEnds) {
    struct Case {
        Vector2 p1, p2, p3, p4;
        bool hit;
        Vector2 p;
        float u, v;
    } cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}, 0.5f, 0.5f},
        {{0, 0}, {1, 0}, {1, -1}, {1, 1}, true, {1, 0}, 1, 0.5f},
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, true, {1, 0}, 0.5f, 0},
        // The lines still meet: p is that point even when the segments miss.
        {{0, 0}, {1, 0}, {3, -1}, {3, 1}, false, {3, 0}, 3, 0.5f},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}, 0, 0},
        {{0, 0}, {0, 0}, {1, -1}, {1, 1}, false, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts from 9, which no row expects, so the parallel and zero-length rows show that p, u
        // and v are set to zero on failure.
        Vector2 p{9};
        float u = 9, v = 9;
        EXPECT_EQ(SegmentIntersection(c.p1, c.p2, c.p3, c.p4, p, u, v), c.hit);
        EXPECT_NEAR(p.x, c.p.x, 1e-6f);
        EXPECT_NEAR(p.y, c.p.y, 1e-6f);
        EXPECT_NEAR(u, c.u, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
    }
}

TEST(MathExtensionTest, SegmentDistanceAndCircleTouch) {
    Segment s({0, 0}, {2, 0});
    struct Case {
        Vector2 p;
        float distanceSqr;
    } cases[] = {{{1, 3}, 9}, {{-3, 4}, 25}, {{5, 4}, 25}, {{2, 0}, 0}};
    // Points beyond an end are measured to that end: (-3, 4) goes to (0, 0), which gives 9 + 16 =
    // 25.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(s.GetDistanceSqr(c.p), c.distanceSqr);
    EXPECT_FLOAT_EQ(Segment({1, 1}, {1, 1}).GetDistance({4, 5}), 5);
    EXPECT_EQ(Segment({1, 1}, {1, 1}).direction, Vector2(0));
    // Strictly closer than the radius.
    EXPECT_FALSE(SegmentIntersectCircle({0, 0}, {2, 0}, {1, 1}, 1));
    EXPECT_TRUE(SegmentIntersectCircle({0, 0}, {2, 0}, {1, 0.999f}, 1));
}

TEST(MathExtensionTest, MapBoundsAndSimplify) {
    // The output range comes first: 1 within 0..4 gives 10 + 10 * 1 / 4 = 12.5. Input past the end
    // is held at 20, and an empty input range gives the start, 10.
    EXPECT_FLOAT_EQ(Map(10, 20, 0, 4, 1), 12.5f);
    EXPECT_FLOAT_EQ(Map(10, 20, 0, 4, 9), 20);
    EXPECT_FLOAT_EQ(Map(10, 20, 3, 3, 9), 10);

    Vector2 lo, hi;
    // With no points the bounds come out inverted, lo above hi, which no real box can be.
    GetBounds(std::vector<Vector2>{}, lo, hi);
    EXPECT_EQ(lo, Vector2(3.4028235e38f));
    EXPECT_EQ(hi, Vector2(-3.4028235e38f));
    GetBounds(std::vector<Vector2>{{1, -2}, {-3, 4}}, lo, hi);
    EXPECT_EQ(lo, Vector2(-3, -2));
    EXPECT_EQ(hi, Vector2(1, 4));

    std::vector<Vector2> line = {{0, 0}, {1, 0.001f}, {2, 0}, {3, 1}};
    Simplify(line, 0.01f);
    EXPECT_EQ(line, (std::vector<Vector2>{{0, 0}, {2, 0}, {3, 1}}));
}

}  // namespace
}  // namespace ws
