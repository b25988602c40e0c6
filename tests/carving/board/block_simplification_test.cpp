#include <gtest/gtest.h>

#include "carving/board/block_simplification.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws {
namespace {

// A block polygon whose second point lies on the straight line between its neighbours: it is the
// one point the simplifier could drop, unless it stands too near a block border.
TEST(BlockSimplification, KeepsPointsNearBordersOnly) {
    struct Case {
        const char* name;
        float lineX;    // x of the straight left side
        float lowerX;   // the block's lower x bound (board units)
        float percent;  // ε in percent of a 3-unit block
        size_t kept;
    } cases[] = {
        {"well inside: dropped", 3.5f, 3, 1, 4},
        {"within ε of the border: kept", 3.02f, 3, 1, 5},
        {"just past ε + 1 unit: dropped", 3.030002f, 3, 1, 4},
        {"ε 0 drops nothing", 3.5f, 3, 0, 5},
        {"on the outer rim, no protection", 0.02f, -3, 1, 4},
    };
    for (const Case& c : cases) {
        BlockSimplification s;
        s.epsilon = BlockSimplification::EpsilonFor(c.percent, 3);
        s.currentLowerPoint = ClipperExtension::ToVector2i(Vector2(c.lowerX, 3));
        s.currentUpperPoint = ClipperExtension::ToVector2i(Vector2(6, 6));
        std::vector<Vector2> points = {
            {c.lineX, 3.5f}, {c.lineX, 4.5f}, {c.lineX, 5.5f}, {5, 5.5f}, {5, 3.5f}};
        ClipperLib::Path out;
        std::vector<WallPolyline> walls;
        int mask = 0;
        ASSERT_TRUE(s.Execute(ClipperExtension::ToPolygon(points, false, false), out, walls, mask)) << c.name;
        EXPECT_EQ(out.size(), c.kept) << c.name;
    }
}

TEST(BlockSimplification, WallsStopWhereTheOutlineRunsAlongABorder) {
    // Block (1, 1) of 3-unit blocks with a bite out of its top border: the only wall is the bite.
    BlockSimplification s;
    s.epsilon = BlockSimplification::EpsilonFor(1, 3);
    s.currentLowerPoint = {3000000, 3000000};
    s.currentUpperPoint = {6000000, 6000000};
    std::vector<Vector2> points = {{3, 3}, {6, 3}, {6, 6}, {5, 6}, {4.5f, 5}, {4, 6}, {3, 6}};
    ClipperLib::Path out;
    std::vector<WallPolyline> walls;
    int mask = 0;
    ASSERT_TRUE(s.Execute(ClipperExtension::ToPolygon(points, false, false), out, walls, mask));
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0], (WallPolyline{{5, 6}, {4.5f, 5}, {4, 6}}));
    EXPECT_EQ(mask, kBorderLeft | kBorderRight | kBorderDown | kBorderUp);
}

TEST(BlockSimplification, ADegeneratePathIsDropped) {
    BlockSimplification s;
    ClipperLib::Path out;
    std::vector<WallPolyline> walls;
    int mask = 7;
    EXPECT_FALSE(s.Execute({{1, 1}}, out, walls, mask));
    EXPECT_TRUE(walls.empty());
    EXPECT_EQ(mask, 0);
}

}  // namespace
}  // namespace ws
