/*
 * Puts a board of 10 by 10 blocks, each 3 units wide, through cuts, splits and restores, and
 * measures what is left. ExecuteClip changes the blocks' polygons; SplitRegions then takes out the
 * regions not joined to the material at the centre and returns them as detached pieces. The centre
 * is therefore set before the split, and a centre without a block or without material lets every
 * region go. Areas are taken from the polygons and from the drawn triangles, so a face that
 * disagrees with its material shows up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "carving/board/board_grid.h"
#include "engine/math/random.h"
#include "tests/carving/board/board_test_util.h"

namespace ws {
namespace {

using namespace testing_board;

// Tests whether a point lies on one of the board's border lines, x or y at 0 or 30, with a little
// room for rounding.
bool OnRim(Vector2 p) {
    auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    return near(p.x, 0) || near(p.x, 30) || near(p.y, 0) || near(p.y, 30);
}

TEST(BoardGrid, FreshBoardIsWholeWithWallsOnTheRimOnly) {
    BoardGrid grid = FreshBoard();
    ASSERT_EQ(grid.blocks().size(), 100u);
    EXPECT_EQ(grid.visibleCount(), 100);
    float wallLength = 0;
    for (const auto& block : grid.blocks()) {
        EXPECT_EQ(block.polygonCount(), 1) << "block " << block.index;
        bool rimBlock = block.x == 0 || block.y == 0 || block.x == 9 || block.y == 9;
        // Walls stand only where material ends. A border shared by two whole blocks gets none, so
        // just the rim blocks have any.
        EXPECT_EQ(!block.wallPolylines.empty(), rimBlock) << "block " << block.index;
        for (const auto& polyline : block.wallPolylines)
            for (size_t i = 0; i + 1 < polyline.size(); ++i) {
                EXPECT_TRUE(OnRim(polyline[i]) && OnRim(polyline[i + 1])) << "block " << block.index;
                wallLength += glm::length(polyline[i + 1] - polyline[i]);
            }
    }
    // Four sides of 30 units give 120; a wall on an inner block border would add to this length.
    EXPECT_NEAR(wallLength, 120, 1e-3);
    EXPECT_NEAR(FaceArea(grid), 900, 1e-3);
    EXPECT_NEAR(grid.MaterialArea(), 900, 1e-6);
}

TEST(BoardGrid, ShapeOffTheGridChangesNothing) {
    BoardGrid grid = FreshBoard();
    PolygonData before = grid.GetPolygonData();
    int version = grid.geometryVersion();
    struct Case {
        const char* name;
        Vector2 low, high;
    } cases[] = {{"left", {-5, 10}, {-3.1f, 12}},
                 {"above", {10, 30.5f}, {12, 33}},
                 {"far", {1e8f, 1e8f}, {2e8f, 2e8f}}};
    // A shape beyond the grid must leave every block as it was. The far one lies at 1e8 units,
    // which is 1e14 in the integer scale of 1e6 per unit, more than 32 bits hold.
    for (const Case& c : cases) {
        PolygonClip clip = RectClip(c.low, c.high);
        EXPECT_FALSE(grid.ExecuteClip(clip, ClipType::Difference)) << c.name;
    }
    EXPECT_EQ(grid.geometryVersion(), version);
    EXPECT_EQ(grid.visibleCount(), 100);
    EXPECT_EQ(grid.GetPolygonData().data, before.data);
}

TEST(BoardGrid, EmptyingABlockCountsItButIsNoChangeByItself) {
    BoardGrid grid = FreshBoard();
    // Exactly block (0, 0): that block goes, its neighbours only lose a border they share.
    PolygonClip block0 = RectClip({-1, -1}, {3, 3});
    // The return value does not tell of an emptied block; that shows in visibleCount and isClear.
    EXPECT_FALSE(grid.ExecuteClip(block0, ClipType::Difference));
    EXPECT_EQ(grid.visibleCount(), 99);
    EXPECT_EQ(grid.blocks()[0].polygonCount(), 0);
    EXPECT_FALSE(grid.isClear());
    // The same cut again finds nothing to change.
    EXPECT_FALSE(grid.ExecuteClip(block0, ClipType::Difference));
    EXPECT_EQ(grid.visibleCount(), 99);

    PolygonClip all = RectClip({-1, -1}, {31, 31});
    grid.ExecuteClip(all, ClipType::Difference);
    EXPECT_TRUE(grid.isClear());
    EXPECT_NEAR(grid.MaterialArea(), 0, 1e-9);
}

TEST(BoardGrid, ACutThroughABlockReportsAChange) {
    BoardGrid grid = FreshBoard();
    CapsuleClipShape cutter;
    cutter.BuildVertices({4, 4.5f}, {5, 4.5f});
    EXPECT_TRUE(grid.ExecuteClip(cutter, ClipType::Difference));
    EXPECT_FALSE(MaterialAt(grid, {4.5f, 4.5f}));
    // The cut reaches 0.6 from its centre line, up to y 5.1, so the material at y 5.5 in the same
    // block stays.
    EXPECT_TRUE(MaterialAt(grid, {4.5f, 5.5f}));
}

TEST(BoardGrid, NeighboursKeepIdenticalBorderSegments) {
    // A groove along row 0 through blocks 0 and 1 leaves a strip below and above it in each.
    BoardGrid grid = FreshBoard();
    CutAlong(grid, {{-1, 1.5f}, {7, 1.5f}});
    const auto& left = grid.blocks()[0];
    const auto& right = grid.blocks()[1];
    ASSERT_EQ(left.polygonCount(), 2);
    ASSERT_EQ(right.polygonCount(), 2);
    // The groove spans y 0.9 to 2.1, so no strip has a point near 1.5, and its first point alone
    // tells which side it is on.
    auto below = [](const DestructibleBlock& b, int k) { return b.polygons[size_t(k)][0].Y < 1500000; };
    // A strip pairs up across the shared border only with the strip on the same side of the
    // groove; crosswise pairs must be refused.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            EXPECT_EQ(IsPolygonPair(left.polygons[size_t(i)], right.polygons[size_t(j)]),
                      below(left, i) == below(right, j))
                << i << "," << j;
}

TEST(BoardGrid, IsPolygonPairTable) {
    using ClipperLib::Path;
    Path square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        const char* name;
        Path other;
        bool pair;
    } cases[] = {
        {"shared edge, reversed", {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, true},
        {"shared edge, same way", {{10, 10}, {10, 0}, {20, 5}}, true},
        {"closing edge", {{0, 10}, {-5, 5}, {0, 0}}, true},
        {"edge on the same line, other ends", {{10, 1}, {20, 0}, {10, 9}}, false},
        {"corner only", {{10, 10}, {20, 10}, {20, 20}}, false},
    };
    // A pair needs the same two end points on both polygons, in either direction, and the edge
    // from the last point back to the first counts too. Overlapping on one line or sharing a
    // corner is not enough.
    for (const Case& c : cases) EXPECT_EQ(IsPolygonPair(square, c.other), c.pair) << c.name;
}

// A square groove around the board's middle: the frame outside and the plate inside fall apart.
constexpr float kLow = 10, kHigh = 20;
// The groove reaches 0.6 to each side of its line: the plate spans 10.6 to 19.4, which is 8.8, and
// the frame's opening 9.4 to 20.6, which is 11.2. The rounded corners are left out, hence the
// tolerance of 1.5 in the checks.
constexpr double kPlate = 8.8 * 8.8, kFrame = 900 - 11.2 * 11.2;
void CutSquareGroove(BoardGrid& grid) {
    CutAlong(grid, {{kLow, kLow}, {kHigh, kLow}, {kHigh, kHigh}, {kLow, kHigh}, {kLow, kLow}});
}

TEST(BoardGrid, ClosedGrooveKeepsTheRegionUnderTheCentrePoint) {
    // The centre point lies in a block the groove runs through, so that block holds material of
    // both regions: the point decides, whatever the generator draws.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        // Both points fall in the block spanning x 9 to 12 and y 15 to 18. 11 is past the groove's
        // inner edge at 10.6, so the plate stays; 9.2 is short of its outer edge at 9.4, so the
        // frame stays.
        for (Vector2 center : {Vector2(11, 16.5f), Vector2(9.2f, 16.5f)}) {
            BoardGrid grid = FreshBoard();
            grid.CalculateCenterBlockIndex(center);
            CutSquareGroove(grid);
            Random random(seed);
            BoardSplit split = grid.SplitRegions(random);
            ASSERT_EQ(split.regionCount, 2);
            ASSERT_EQ(split.detached.size(), 1u);
            const bool inside = center.x > kLow;
            EXPECT_TRUE(MaterialAt(grid, center)) << "seed " << seed << " centre x " << center.x;
            EXPECT_EQ(MaterialAt(grid, {15.5f, 15.5f}), inside);
            EXPECT_EQ(MaterialAt(grid, {1, 1}), !inside);
            EXPECT_NEAR(grid.MaterialArea(), inside ? kPlate : kFrame, 1.5);
            EXPECT_NEAR(AreaOf(split.detached[0]), inside ? kFrame : kPlate, 1.5);
        }
    }
}

TEST(BoardGrid, EmptyCentreBlockLetsEveryRegionGo) {
    BoardGrid grid = FreshBoard();
    grid.CalculateCenterBlockIndex({15, 15});
    CutSquareGroove(grid);
    PolygonClip middle = RectClip({14.9f, 14.9f}, {18.1f, 18.1f});  // all of block (5, 5)
    grid.ExecuteClip(middle, ClipType::Difference);
    Random random(1);
    BoardSplit split = grid.SplitRegions(random);
    // The centre block holds no polygon any more, so no region is tied to it, and plate and frame
    // both leave.
    EXPECT_EQ(split.detached.size(), 2u);
    EXPECT_NEAR(grid.MaterialArea(), 0, 1e-9);
}

TEST(BoardGrid, CentreOffTheGridOrNotANumberKeepsNoBlock) {
    for (Vector2 center : {Vector2(-1, 15), Vector2(31, 15), Vector2(15, 1e9f), Vector2(NAN, 15)}) {
        BoardGrid grid = FreshBoard();
        grid.CalculateCenterBlockIndex(center);
        // -1 stands for no centre block. NAN is tried as well because every ordered comparison
        // with it is false, so a range check can miss it.
        EXPECT_EQ(grid.centerBlockIndex(), -1);
        CutSquareGroove(grid);
        Random random(1);
        EXPECT_EQ(grid.SplitRegions(random).detached.size(), 2u);
    }
}

TEST(BoardGrid, HoleInsideABlockStaysOpenAndMakesNoPiece) {
    BoardGrid grid = FreshBoard();
    grid.CalculateCenterBlockIndex({15, 15});
    CapsuleClipShape cutter;
    cutter.BuildVertices(Vector2(4.5f, 4.5f));  // wholly inside block (1, 1)
    grid.ExecuteClip(cutter, ClipType::Difference);
    // Ten blocks to a row put block (1, 1) at index 1 * 10 + 1 = 11. A hole is kept as a second
    // polygon beside the outline.
    const auto& block = grid.blocks()[11];
    ASSERT_EQ(block.polygonCount(), 2);
    // The hole runs the other way round: its area counts against the block's.
    const double hole =
        9 - (ClipperLib::Area(block.polygons[0]) + ClipperLib::Area(block.polygons[1])) / 1e12;
    // Ten triangles of 0.5 * 0.6 * 0.6 * sin 36° add up to 1.058.
    EXPECT_NEAR(hole, 1.058, 0.01);  // a decagon of radius 0.6
    EXPECT_NEAR(FaceArea(block), 9 - hole, 1e-3) << "the face covers the hole";
    EXPECT_FALSE(MaterialAt(grid, {4.5f, 4.5f}));

    Random random(1);
    BoardSplit split = grid.SplitRegions(random);
    // The hole's polygon must not count as a region, or it would be split off as a piece.
    EXPECT_EQ(split.regionCount, 1);
    EXPECT_TRUE(split.detached.empty());
    EXPECT_NEAR(grid.MaterialArea(), 900 - hole, 1e-3);
}

TEST(BoardGrid, HolesTravelWithTheirRegion) {
    // One hole in the frame, one in the plate: the split still makes one piece, and neither hole
    // fills in nor flies off alone.
    BoardGrid grid = FreshBoard();
    // The centre is in the plate, so the frame leaves with the hole at (4.5, 4.5), and the one at
    // (16.5, 16.5) stays on the board.
    grid.CalculateCenterBlockIndex({15, 15});
    CapsuleClipShape cutter;
    cutter.BuildVertices(Vector2(4.5f, 4.5f));
    grid.ExecuteClip(cutter, ClipType::Difference);
    cutter.BuildVertices(Vector2(16.5f, 16.5f));
    grid.ExecuteClip(cutter, ClipType::Difference);
    CutSquareGroove(grid);
    Random random(1);
    BoardSplit split = grid.SplitRegions(random);
    ASSERT_EQ(split.detached.size(), 1u);
    EXPECT_FALSE(MaterialAt(grid, {16.5f, 16.5f}));
    EXPECT_TRUE(MaterialAt(grid, {15.5f, 15.5f}));
    EXPECT_NEAR(FaceArea(grid), grid.MaterialArea(), 1e-3);
    EXPECT_NEAR(AreaOf(split.detached[0]), kFrame - 1.058, 1.5);
    BoardGrid piece;
    // The piece's grid has the same settings as FreshBoard, so the detached polygons keep their
    // places and can be probed with board coordinates.
    piece.InitializeEmpty({3, 1, 10, 10, 1});
    piece.AddPolygons(split.detached[0]);
    EXPECT_FALSE(MaterialAt(piece, {4.5f, 4.5f}));
    EXPECT_TRUE(MaterialAt(piece, {4.5f, 5.5f}));
    EXPECT_NEAR(FaceArea(piece), piece.MaterialArea(), 1e-3);
}

TEST(BoardGrid, SnapshotRestoresTheSameBoardEveryTime) {
    BoardGrid grid = FreshBoard();
    PolygonClip block0 = RectClip({-1, -1}, {3, 3});
    grid.ExecuteClip(block0, ClipType::Difference);
    const PolygonData snapshot = grid.GetPolygonData();
    const PolygonData copy = snapshot;

    CutSquareGroove(grid);
    EXPECT_EQ(snapshot.data, copy.data) << "a later cut must not reach into the snapshot";
    grid.SetPolygonData(snapshot);
    EXPECT_EQ(grid.GetPolygonData().data, copy.data);
    EXPECT_EQ(grid.visibleCount(), 99);

    PolygonClip all = RectClip({-1, -1}, {31, 31});
    grid.ExecuteClip(all, ClipType::Difference);
    // Restoring must also work on a board with nothing left, and bring back both the polygons and
    // the block count.
    grid.SetPolygonData(snapshot);
    EXPECT_EQ(grid.GetPolygonData().data, copy.data);
    EXPECT_EQ(grid.visibleCount(), 99);
    // The faces are rebuilt too: 900 less the 9 of the one block that was already gone.
    EXPECT_NEAR(FaceArea(grid), 891, 1e-3);
}

TEST(BoardGrid, WholeBoardTrimKeepsOnlyTheOutline) {
    BoardGrid grid = FreshBoard();
    // A 20-unit outline around the origin reaches to 10, so (5, 5) is covered and (15, 15) is not.
    grid.ExecuteClip(ClipperExtension::GenerateBoardPolygons(20, 20, 2, 4), ClipType::Intersection);
    // The outline is centred on the origin: a quarter of it lies on the board.
    EXPECT_TRUE(MaterialAt(grid, {5, 5}));
    EXPECT_FALSE(MaterialAt(grid, {15, 15}));
    EXPECT_EQ(grid.visibleCount(), 100) << "a trim does not count blocks";
}

}  // namespace
}  // namespace ws
