/*
 * Checks the shape the cutter cuts with: BuildVertices turns a segment or a point into a capsule
 * or circle polygon, and a BoardGrid then clips its blocks with it. Some tests look at the polygon
 * itself, others at what it removes from a fresh board. Points that are not finite leave the board
 * unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "carving/board/capsule_clip_shape.h"
#include "tests/carving/board/board_test_util.h"

namespace ws {
namespace {

using namespace testing_board;

TEST(CapsuleClipShape, PointCountsAndShapes) {
    struct Case {
        const char* name;
        Vector2 begin, end;
        size_t points;
        bool singlePoint;
    } cases[] = {
        {"capsule", {2, 2}, {5, 3}, 12, false},
        {"zero length: a circle", {4, 4}, {4, 4}, 10, true},
        {"shorter than a unit: a circle", {4, 4}, {4 + 1e-8f, 4}, 10, true},
        {"not a number: nothing", {NAN, 4}, {4, 4}, 0, true},
    };
    for (const Case& c : cases) {
        CapsuleClipShape shape;
        shape.BuildVertices(c.begin, c.end);
        EXPECT_EQ(shape.GetVertices().size(), c.points) << c.name;
        EXPECT_EQ(shape.isSinglePoint(), c.singlePoint) << c.name;
        ClipBounds b = shape.GetBounds();
        // The bounds must be finite even for the shape without points, which has no vertex to take
        // them from.
        EXPECT_TRUE(std::isfinite(b.lowerPoint.x) && std::isfinite(b.upperPoint.y)) << c.name;
    }
    CapsuleClipShape circle;
    circle.BuildVertices(Vector2(4, 4));
    EXPECT_EQ(circle.GetVertices().size(), 10u);
}

TEST(CapsuleClipShape, CapsuleHugsItsSegment) {
    CapsuleClipShape shape;
    shape.BuildVertices({2, 2}, {6, 5});
    Vector2 a(2, 2), b(6, 5);
    for (const auto& p : shape.GetVertices()) {
        Vector2 q = ClipperExtension::ToVector2(p);
        // Clamping t to 0..1 gives the nearest point on the segment, so polygon points round the
        // ends are measured from a or b, and all must be 0.6 away.
        float t = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        EXPECT_NEAR(glm::length(q - (a + t * (b - a))), 0.6f, 1e-4f);
    }
    // Clockwise: negative area.
    EXPECT_FALSE(ClipperLib::Orientation(shape.GetVertices()));
}

TEST(CapsuleClipShape, BadPointsCutNothing) {
    BoardGrid grid = FreshBoard();
    const PolygonData before = grid.GetPolygonData();
    CapsuleClipShape shape;
    for (Vector2 bad : {Vector2(NAN, 3), Vector2(3, INFINITY)}) {
        shape.BuildVertices(Vector2(3, 3), bad);
        EXPECT_FALSE(grid.ExecuteClip(shape, ClipType::Difference));
        shape.BuildVertices(bad);
        EXPECT_FALSE(grid.ExecuteClip(shape, ClipType::Difference));
    }
    EXPECT_EQ(grid.GetPolygonData().data, before.data);
}

TEST(CapsuleClipShape, ZeroLengthCapsuleCutsAsACircle) {
    BoardGrid grid = FreshBoard();
    CapsuleClipShape shape;
    shape.BuildVertices({7.5f, 7.5f}, {7.5f, 7.5f});
    EXPECT_TRUE(grid.ExecuteClip(shape, ClipType::Difference));
    EXPECT_FALSE(MaterialAt(grid, {7.5f, 7.5f}));
    // The circle spans 6.9 to 8.1, inside one block, and removes the area of one decagon of radius
    // 0.6.
    EXPECT_NEAR(grid.MaterialArea(), 900 - 1.058, 0.01);
}

TEST(CapsuleClipShape, WideCircleReachesEveryBlockItCuts) {
    BoardGrid grid = FreshBoard();
    CapsuleClipShape shape;
    shape.radius = 5;
    shape.BuildVertices(Vector2(15, 15));
    grid.ExecuteClip(shape, ClipType::Difference);
    // Block (6, 6) starts 4.24 from the centre, well inside the circle's edge.
    EXPECT_FALSE(MaterialAt(grid, {18.2f, 18.2f}));
    // The same on the opposite side: 3.2 off on both axes is 4.53 from the centre, within the
    // radius of 5.
    EXPECT_FALSE(MaterialAt(grid, {11.8f, 11.8f}));
}

}  // namespace
}  // namespace ws
