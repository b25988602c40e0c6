/*
 * Drives a whole destructible board in a real world with physics, on a clock moved by hand. The
 * fixture builds a board of 10 x 10 blocks, 30 units a side, and its Cut helper makes the three
 * calls a cut needs in order: clip the polygons, sync the colliders, spawn the split-off pieces.
 * The tests then compare blocks, pooled edge colliders, meshes and spawned pieces with areas and
 * counts worked out from the cut shapes. One test makes the calls singly to look at the board
 * between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "carving/board/board_object.h"
#include "carving/board/collider2d_trigger.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "carving/board/wood_board_detached_piece.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/mesh.h"
#include "engine/world.h"
#include "tests/carving/board/board_test_util.h"

namespace ws {
namespace {

using namespace testing_board;

// Members are built in the order they stand: the world takes the clock's address, and physics and
// terrain are references into the world, so the order must hold.
struct TerrainFixture : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    Physics2D& physics = world.Get<Physics2D>();
    DestructibleTerrain& terrain = MakeDestructibleTerrain(world, nullptr, {}, 0);
    // Gathers the pieces of every Cut in a test, so its size tells how many splits there were in
    // all.
    std::vector<WoodBoardDetachedPiece*> spawned;

    void SetUp() override {
        terrain.Initialize();
        // The middle of the 30-unit board; in the groove tests the region round this point stays
        // on the board and the frame leaves.
        terrain.CalculateCenterBlockIndex({15, 15});
    }
    // A cut as the tools make it: the board's clip, its colliders, then its split-off pieces.
    bool Cut(IClip& shape) {
        const BoardClipResult cut = terrain.ExecuteClip(shape, ClipType::Difference);
        terrain.SyncColliders();
        for (WoodBoardDetachedPiece* piece : terrain.SpawnPieces(cut)) spawned.push_back(piece);
        return cut.changed;
    }
    void Steps(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the tick, so each tick finds 0.02 s of new time to simulate.
            clock.Advance(0.02);
            world.Tick();
        }
    }
    int EnabledColliders() const {
        int n = 0;
        for (int b = 0; b < 100; ++b) n += static_cast<int>(terrain.BlockColliders(b).size());
        return n;
    }
    // A closed square groove round the board's middle, capsule by capsule.
    static std::vector<std::pair<Vector2, Vector2>> SquareGroove() {
        std::vector<std::pair<Vector2, Vector2>> capsules;
        std::vector<Vector2> loop = {{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}};
        // Each 10-unit side gives 20 capsules of 0.5 units, 80 in all. One ends where the next
        // begins, (10, 10) to (10.5, 10) and on from there, so the groove has no gap and closes on
        // its first point.
        for (size_t i = 0; i + 1 < loop.size(); ++i)
            for (int k = 0; k < 20; ++k)
                capsules.emplace_back(glm::mix(loop[i], loop[i + 1], k / 20.0f),
                                      glm::mix(loop[i], loop[i + 1], (k + 1) / 20.0f));
        return capsules;
    }
    void CutSquareGroove() {
        CapsuleClipShape cutter;
        for (auto [from, to] : SquareGroove()) {
            cutter.BuildVertices(from, to);
            Cut(cutter);
        }
    }
};

TEST_F(TerrainFixture, FreshBoardHasCollidersOnTheRimBlocksOnly) {
    EXPECT_EQ(terrain.visibleCount(), 100);
    int rimBlocksWithColliders = 0;
    for (const DestructibleBlock& block : terrain.grid().blocks()) {
        bool rim = block.x == 0 || block.y == 0 || block.x == 9 || block.y == 9;
        EXPECT_EQ(terrain.BlockColliders(block.index).size(), block.wallPolylines.size()) << block.index;
        // The bool adds one per block however many colliders it has, so a corner block counts
        // once.
        if (rim) rimBlocksWithColliders += !terrain.BlockColliders(block.index).empty();
        if (!rim) {
            EXPECT_TRUE(terrain.BlockColliders(block.index).empty()) << block.index;
        }
    }
    // 100 blocks less the inner 8 x 8 leaves 36 on the rim.
    EXPECT_EQ(rimBlocksWithColliders, 36);
    ASSERT_NE(terrain.colliderProxyPool(), nullptr);
    EXPECT_EQ(terrain.colliderProxyPool()->size(), 100);
    // Each live collider holds one proxy taken from the pool of 100.
    EXPECT_EQ(terrain.colliderProxyPool()->availableCount(), 100 - EnabledColliders());
    // An uncut block is a plain square: 100 blocks of 4 corners.
    EXPECT_EQ(terrain.faceMesh()->vertexCount(), 400);
    EXPECT_EQ(terrain.GetSize(), Vector3(30, 30, 1));
}

TEST_F(TerrainFixture, SixWallsGetFiveColliders) {
    const int freshColliders = EnabledColliders();
    // Six bites out of block (5, 5) across its borders: six separate walls inside it.
    CapsuleClipShape bite;
    // Small enough to keep the bites apart: along the lower border they cover x 15.35 to 16.15 and
    // 16.85 to 17.65, so no two merge into one wall.
    bite.radius = 0.4f;
    for (Vector2 at : {Vector2(15.75f, 15), Vector2(17.25f, 15), Vector2(15.75f, 18), Vector2(17.25f, 18),
                       Vector2(15, 16.5f), Vector2(18, 16.5f)}) {
        bite.BuildVertices(at);
        Cut(bite);
    }
    const DestructibleBlock& block = terrain.grid().blocks()[55];
    // Six bites, and one more break where the polygon's first point falls inside a wall.
    ASSERT_GE(block.wallPolylines.size(), 6u);
    std::vector<EdgeCollider2D*> colliders = terrain.BlockColliders(55);
    ASSERT_EQ(colliders.size(), 5u);
    // The walls past the fifth get no collider; the first five keep their order, so collider k
    // traces wall k.
    for (size_t k = 0; k < colliders.size(); ++k) EXPECT_EQ(colliders[k]->points(), block.wallPolylines[k]);

    // Filling the bites back gives the colliders back to the pool.
    BoardGrid whole = FreshBoard();
    // Replacing the polygons brings the colliders up to date by itself; no SyncColliders call
    // follows here.
    terrain.SetPolygonData(whole.GetPolygonData());
    EXPECT_TRUE(terrain.BlockColliders(55).empty());
    EXPECT_EQ(terrain.colliderProxyPool()->availableCount(),
              terrain.colliderProxyPool()->size() - EnabledColliders());
    EXPECT_EQ(EnabledColliders(), freshColliders);
}

TEST_F(TerrainFixture, SplitSpawnsOnePiecePerRegionThatLeaves) {
    CutSquareGroove();
    ASSERT_EQ(spawned.size(), 1u);
    WoodBoardDetachedPiece& piece = *spawned[0];
    EXPECT_TRUE(piece.gameObject().activeInHierarchy());
    // The groove reaches 0.6 to either side of the 10-unit loop: its outer edge is 11.2 across and
    // its inner 8.8, leaving about 774.6 in the frame and 77.4 on the board. The tolerance takes
    // in the capsules' rounded corners.
    EXPECT_NEAR(piece.grid().MaterialArea(), 900 - 11.2 * 11.2, 1.5);
    EXPECT_NEAR(terrain.MaterialArea(), 8.8 * 8.8, 1.5);
    // The frame's blocks: every block of the grid but the middle 2 x 2, weighted equally.
    EXPECT_NEAR(piece.center.x, 15, 1e-3);
    EXPECT_NEAR(piece.center.y, 15, 1e-3);
    EXPECT_GT(piece.faceMesh()->indices.size(), 0u);
    EXPECT_EQ(piece.edgeMesh()->normals.size(), piece.edgeMesh()->positions.size());
    // A piece is cut with the board and counts no blocks.
    CapsuleClipShape cutter;
    cutter.BuildVertices(Vector2(1.5f, 1.5f));
    EXPECT_TRUE(piece.ExecuteClip(cutter, ClipType::Difference));
}

TEST_F(TerrainFixture, TheSplittingClipReportsThePieceAndLeavesCollidersAndPiecesToTheCaller) {
    CapsuleClipShape cutter;
    BoardClipResult cut;
    for (auto [from, to] : SquareGroove()) {
        cutter.BuildVertices(from, to);
        cut = terrain.ExecuteClip(cutter, ClipType::Difference);
        // Stops before the sync, so the board is seen with its polygons already split and its
        // colliders still those of the cut before.
        if (!cut.detached.empty()) break;
        terrain.SyncColliders();
    }
    ASSERT_EQ(cut.detached.size(), 1u) << "the frame splits off";
    EXPECT_TRUE(world.FindObjectsOfType<WoodBoardDetachedPiece>(true).empty()) << "the clip makes no piece";
    // The frame's corner block left with the split; its colliders are the old rim until the sync.
    EXPECT_NE(std::ranges::find(cut.rebuiltBlocks, 0), cut.rebuiltBlocks.end());
    EXPECT_FALSE(terrain.BlockColliders(0).empty());
    terrain.SyncColliders();
    EXPECT_TRUE(terrain.BlockColliders(0).empty());

    const std::vector<WoodBoardDetachedPiece*> pieces = terrain.SpawnPieces(cut);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<WoodBoardDetachedPiece>(true).size(), 1u);
    // The piece's grid numbers its blocks as the board does, so block 0 is the same corner in
    // both.
    EXPECT_FALSE(pieces[0]->grid().blocks()[0].polygons.empty()) << "the corner's material went to the piece";
}

TEST_F(TerrainFixture, WithoutATemplateSplitOffRegionsVanish) {
    // Without a prefab there is nothing to spawn from, yet the region must still leave the board.
    terrain.piecePrefab = nullptr;
    CutSquareGroove();
    EXPECT_TRUE(spawned.empty());
    EXPECT_NEAR(terrain.MaterialArea(), 8.8 * 8.8, 1.5);
    EXPECT_TRUE(world.FindObjectsOfType<WoodBoardDetachedPiece>(true).empty());
}

TEST_F(TerrainFixture, KinematicTriggerCountsTheBoardAndTheQuerySurvivesARebuild) {
    // The tool's trigger on its own kinematic body, over the board's left rim.
    GameObject& tool = world.CreateGameObject("Clipper2D");
    // The circle of radius 0.6 spans y 3.9 to 5.1, inside the 3 to 6 of one rim block, and crosses
    // the rim at x = 0. It therefore meets exactly one edge collider.
    tool.transform().SetPosition({0.1f, 4.5f, 0});
    auto& body = tool.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    auto& circle = tool.AddComponent<CircleCollider2D>();
    circle.radius = 0.6f;
    circle.isTrigger = true;
    auto& trigger = tool.AddComponent<Collider2DTrigger>();
    Steps(2);
    EXPECT_EQ(trigger.triggerCount, 1) << "a kinematic trigger sees static edge colliders";
    EXPECT_EQ(trigger.TouchingCount(), 1);

    // A cut under the trigger re-creates the block's collider within the frame.
    TerrainClipper& clipper = tool.AddComponent<TerrainClipper>();
    clipper.BuildVertices(Vector2(0.1f, 4.5f), Vector2(0.6f, 4.5f));
    EXPECT_TRUE(Cut(clipper));
    // Asked before any step has run, so the answer has to come from the colliders as they stand
    // now; triggerCount is looked at only after the steps below.
    EXPECT_GE(trigger.TouchingCount(), 1);
    Steps(2);
    EXPECT_GE(trigger.triggerCount, 1);

    // The uncut middle has no walls and so no colliders, which must bring both counts back to
    // zero.
    tool.transform().SetPosition({15, 15, 0});
    Steps(2);
    EXPECT_EQ(trigger.TouchingCount(), 0);
    EXPECT_EQ(trigger.triggerCount, 0);
}

TEST_F(TerrainFixture, SliversShorterThanTheSlopDoNotBreakThePhysics) {
    // Cuts whose walls have points closer than Box2D allows: the colliders leave those out.
    CapsuleClipShape tiny;
    tiny.radius = 0.002f;
    // A border between two blocks, the board's left rim, and a corner where four blocks meet.
    for (Vector2 at : {Vector2(3, 4.5f), Vector2(0.001f, 7), Vector2(6, 6)}) {
        tiny.BuildVertices(at);
        Cut(tiny);
    }
    tiny.BuildVertices({9, 9}, {9.003f, 9});
    Cut(tiny);
    Steps(2);
    // Stepping must leave the rest as it was: no collider in the middle, and the left rim still
    // there.
    EXPECT_EQ(physics.OverlapCircleAll({15, 15}, 0.5f).size(), 0u);
    EXPECT_GE(physics.OverlapCircleAll({0, 4.5f}, 0.5f).size(), 1u);
}

TEST_F(TerrainFixture, ClipOffTheBoardLeavesMeshesAlone) {
    // A copy, not a reference, so the comparison at the end is with the positions from before the
    // cuts.
    const auto positions = terrain.faceMesh()->positions;
    TerrainClipper& clipper = terrain.gameObject().AddComponent<TerrainClipper>();
    clipper.BuildVertices(Vector2(-10, -10), Vector2(-8, -10));
    EXPECT_FALSE(Cut(clipper));
    // A NaN point must be turned down like a clip that misses, before it can reach the polygons or
    // meshes.
    clipper.BuildVertices(Vector2(NAN, NAN));
    EXPECT_FALSE(Cut(clipper));
    EXPECT_EQ(terrain.faceMesh()->positions, positions);
    EXPECT_EQ(terrain.visibleCount(), 100);
}

}  // namespace
}  // namespace ws
