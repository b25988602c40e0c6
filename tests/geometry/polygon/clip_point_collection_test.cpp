/*
 * Erases points of a square grid with round tools and swept strokes until none are left. Spawn
 * lays the points out from resolution, offset and padding and resets the count, so those fields
 * are set first. Clip raises clipCount only for points not yet erased.
 */
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/world.h"
#include "geometry/polygon/clip_point_collection.h"
#include "geometry/polygon/float_range.h"

namespace ws {
namespace {

struct ClipPointCollectionTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    ClipPointCollection& grid = world.CreateGameObject("grid").AddComponent<ClipPointCollection>();
};

TEST_F(ClipPointCollectionTest, GridIsErasedByStrictlyNearTools) {
    grid.resolution = 10;
    grid.offset = {-1, 2};
    grid.padding = 0.5f;
    grid.Spawn();
    ASSERT_EQ(grid.count, 100);
    // Points are stored row by row: column 3, row 2 lies at (-1 + 3 * 0.5, 2 + 2 * 0.5).
    EXPECT_EQ(grid.points[3 + 10 * 2], Vector2(0.5f, 3));

    // Exactly at the radius stays.
    grid.Clip(Vector2(-1, 2), 0.5f);
    EXPECT_EQ(grid.clipCount, 1);
    grid.Clip(Vector2(-1, 2), 0.5f);
    EXPECT_EQ(grid.clipCount, 1) << "an erased point counts once";
    // A sweep along the first row, 0.4 wide.
    grid.Clip(Vector2(-1, 2), Vector2(3.5f, 2), 0.4f);
    // The row has ten points, one already gone. The next row is 0.5 away, outside the 0.4 radius.
    EXPECT_EQ(grid.clipCount, 10);
    EXPECT_FALSE(grid.IsClear());
    grid.Clip(Vector2(-1, 2), Vector2(3.5f, 6.5f), 10);
    EXPECT_TRUE(grid.IsClear());

    grid.Spawn();
    EXPECT_EQ(grid.clipCount, 0);
    EXPECT_FALSE(grid.IsClear());
}

TEST(FloatRangeTest, DrawsInsideTheRange) {
    Random random(4);
    FloatRange range{-2, 3};
    for (int i = 0; i < 200; ++i) {
        float v = range.GetRandom(random);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 3);
    }
}

}  // namespace
}  // namespace ws
