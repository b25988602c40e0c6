#include "laser/evaluate/laser_accuracy.h"

#include <gtest/gtest.h>

#include "carving/evaluate/board_outline.h"
#include "engine/math/random.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws {
namespace {

using ClipperLib::Path;

// A board-space rectangle; clockwise when `hole`, as the library's holes are.
Path Rect(float x0, float y0, float x1, float y1, bool hole = false) {
    std::vector<Vector2> points{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return ClipperExtension::ToPolygon(points, false, hole);
}

// A level whose outline is the square of side `side` around the board's middle (30 x 30).
LevelProperty SquareLevel(float side) {
    LevelProperty level;
    level.spriteSize = {LaserAccuracy::kShapeSpan, LaserAccuracy::kShapeSpan};
    const float h = side / 2;
    level.points = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    return level;
}

constexpr Vector2 kBoard{30, 30};

TEST(LaserAccuracyTest, TheErrorAreaMapsOntoTheScoreAndItsFloor) {
    struct Row {
        double error;
        float low, high;
    };
    const Row rows[] = {{0, 100, 100},   {50, 100, 100},  {150, 75, 75},  {250, 50, 50},
                        {420, 7.49f, 12}, {450, 5, 12},    {5000, 5, 12}};
    Random random(7);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.error);
        for (int draw = 0; draw < 20; ++draw) {
            const float score = LaserAccuracy::FromError(row.error, random);
            EXPECT_GE(score, row.low);
            EXPECT_LE(score, row.high);
        }
    }
}

// The piece is the whole region the board covers: every polygon of every block, holes cut out,
// whatever order the library hands them back in.
TEST(LaserAccuracyTest, TheWholeBoardIsJudgedNotItsFirstPolygon) {
    struct Case {
        const char* name;
        PolygonData board;
        LevelProperty level;
        float expected;
    };
    // 2 x 100 units² left over, beyond the target: error 200 (Area's units are twice the area).
    PolygonData twoPieces{{{Rect(10, 10, 20, 20)}, {Rect(0, 0, 10, 10)}}};
    // The target square with a 10 x 10 hole in it: the same error, from the missing middle.
    PolygonData holed{{{Rect(10, 10, 20, 20, true), Rect(5, 5, 25, 25)}}};
    // A square cut exactly, over four blocks that each hold a quarter.
    PolygonData quarters{{{Rect(5, 5, 15, 15)}, {Rect(15, 5, 25, 15)}, {Rect(5, 15, 15, 25)}, {Rect(15, 15, 25, 25)}}};
    const Case cases[] = {
        {"two polygons", twoPieces, SquareLevel(10), 62.5f},
        {"a hole", holed, SquareLevel(20), 62.5f},
        {"one piece over four blocks", quarters, SquareLevel(20), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Random random(1);
        EXPECT_NEAR(LaserAccuracy::Calculate(c.board, c.level, kBoard, random), c.expected, 0.01f);
    }
}

TEST(LaserAccuracyTest, ABoardWithNothingLeftScoresNothing) {
    Random random(1);
    const LevelProperty level = SquareLevel(20);
    EXPECT_EQ(LaserAccuracy::Calculate(PolygonData{}, level, kBoard, random), 0);
    EXPECT_EQ(LaserAccuracy::Calculate(PolygonData{{{}, {}}}, level, kBoard, random), 0);
    // Paths too thin to cover anything leave an empty union.
    PolygonData slivers{{{Path{{0, 0}, {1000000, 0}, {2000000, 0}}}}};
    EXPECT_EQ(LaserAccuracy::Calculate(slivers, level, kBoard, random), 0);
}

TEST(LaserAccuracyTest, TheTargetIsCentredWithItsLargerSideSpanningTheShape) {
    LevelProperty level;
    level.spriteSize = {200, 100};
    level.points = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}};
    const Path target = LaserAccuracy::TargetPolygon(level, kBoard);
    ASSERT_EQ(target.size(), 4u);
    EXPECT_NEAR(ClipperExtension::ToVector2(target[0]).x, 15 - 13.75f, 1e-4f);
    EXPECT_NEAR(ClipperExtension::ToVector2(target[0]).y, 15 - 6.875f, 1e-4f);
    EXPECT_NEAR(ClipperExtension::ToVector2(target[2]).x, 15 + 13.75f, 1e-4f);
    EXPECT_NEAR(ClipperExtension::ToVector2(target[2]).y, 15 + 6.875f, 1e-4f);
}

}  // namespace
}  // namespace ws
