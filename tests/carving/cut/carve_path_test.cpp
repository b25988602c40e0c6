// The machine's road: in from beyond the board's top edge, down to the outline's nearest
// crossing, once round every vertex and back to that crossing.
#include "carving/cut/carve_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/level/collection_loader.h"
#include "geometry/polygon/math_extension.h"

namespace ws {
namespace {

using CarvePath::BuildCutPath;
using CarvePath::FindIntersection;

constexpr float kBoardWidth = 30;

std::vector<Vector2> Closed(std::vector<Vector2> points) {
    points.push_back(points.front());
    return points;
}

struct CrossingCase {
    const char* name;
    std::vector<Vector2> outline;  // closed
    Vector2 point;
    int index;
};

TEST(CarvePathTest, TheEntryMeetsTheOutlineAtTheCrossingNearestItsStart) {
    const Vector2 entry = CarvePath::EntryPoint(kBoardWidth);
    ASSERT_EQ(entry, Vector2(0, 20));
    const CrossingCase cases[] = {
        // The entry crosses the top edge (segment 2) and the bottom edge (segment 4): the top one.
        {"square", Closed({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}}), {0, 5}, 3},
        // Listed from the bottom edge, the nearer top edge still wins.
        {"square from the top", Closed({{-5, 5}, {-5, -5}, {5, -5}, {5, 5}}), {0, 5}, 4},
        // A vertex on the entry line ends one segment and starts the next: the lower one wins.
        {"vertex on the line", Closed({{-4, 0}, {0, 6}, {4, 0}, {0, -6}}), {0, 6}, 1},
        // An outline beside the entry line: the path runs on to the centre.
        {"no crossing", Closed({{3, -1}, {6, -1}, {6, 1}, {3, 1}}), {0, 0}, 0},
    };
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(c.name);
        CarvePath::Crossing x = FindIntersection(entry, Vector2(0), c.outline);
        EXPECT_NEAR(x.point.x, c.point.x, 1e-5f);
        EXPECT_NEAR(x.point.y, c.point.y, 1e-5f);
        EXPECT_EQ(x.index, c.index);
    }
}

// On every shipped outline, not a hand-made one: the path the machine follows on each level.
TEST(CarvePathTest, EveryLevelsPathVisitsEachOutlineVertexOnceAndClosesAtTheCrossing) {
    const LevelCollection levels = LoadLevelCollection(std::string(WOODSHOP_ASSETS_DIR) + "/levels/carving");
    ASSERT_FALSE(levels.levelPrefabs.empty());
    for (const auto& level : levels.levelPrefabs) {
        SCOPED_TRACE(level->name);
        const std::vector<Vector2> shape = CarvePath::BuildShapePoints(*level);
        ASSERT_GE(shape.size(), 4u);
        ASSERT_EQ(shape.front(), shape.back());
        const std::vector<Vector2> path = BuildCutPath(shape, kBoardWidth);
        const CarvePath::Crossing x = FindIntersection(CarvePath::EntryPoint(kBoardWidth), Vector2(0), shape);
        ASSERT_GT(x.index, 0) << "the outline must cross the entry line";

        ASSERT_EQ(path.size(), shape.size() + 2);
        EXPECT_EQ(path.front(), Vector2(0, 20));
        EXPECT_EQ(path[1], x.point);
        EXPECT_EQ(path.back(), x.point);
        // No crossing lies nearer the entry than the one the path takes.
        EXPECT_LT(x.point.y, 20.0f);
        for (size_t k = 1; k < shape.size(); ++k) {
            Vector2 p;
            float u = 0, v = 0;
            if (MathExtension::SegmentIntersection(path.front(), Vector2(0), shape[k - 1], shape[k], p, u,
                                                   v)) {
                EXPECT_LE(p.y, x.point.y + 1e-4f);
            }
        }
        // Every vertex once: the closing repeat of the first counts as the first.
        for (size_t k = 0; k + 1 < shape.size(); ++k)
            EXPECT_EQ(std::count(path.begin() + 2, path.end() - 1, shape[k]), 1) << "vertex " << k;
        // The first leg leads to the end of the crossed segment; the last comes from its start.
        EXPECT_EQ(path[2], shape[static_cast<size_t>(x.index)]);
        EXPECT_EQ(path[path.size() - 2], shape[static_cast<size_t>(x.index) - 1]);
    }
}

TEST(CarvePathTest, TheOutlineSpansTheShapeExtentReversedAndSimplified) {
    LevelProperty level;
    level.spriteSize = {10, 5};
    // Counter-clockwise, with a point on the bottom edge that the simplifier drops.
    level.points = {{-5, -2.5f}, {0, -2.5f}, {5, -2.5f}, {5, 2.5f}, {-5, 2.5f}};
    const std::vector<Vector2> shape = CarvePath::BuildShapePoints(level);
    ASSERT_EQ(shape.size(), 5u);
    const float s = 27.5f / 10;
    // Read from the end, so the first point is the last level point.
    EXPECT_NEAR(shape[0].x, -5 * s, 1e-4f);
    EXPECT_NEAR(shape[0].y, 2.5f * s, 1e-4f);
    EXPECT_NEAR(shape[3].x, -5 * s, 1e-4f);
    EXPECT_NEAR(shape[3].y, -2.5f * s, 1e-4f);
    EXPECT_EQ(shape.back(), shape.front());
}

}  // namespace
}  // namespace ws
