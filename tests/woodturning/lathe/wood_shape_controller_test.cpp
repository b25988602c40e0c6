#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/world.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/lathe/detached_piece.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

using ClipperExtension::ToPolygon;
using ClipperLib::Path;

Path P(std::initializer_list<Vector2> points) {
    return ToPolygon(std::vector<Vector2>(points), false, false);
}

// A blank of 2 x 0.5 at the origin, its collider on a child, as the cut step sets it up.
struct WoodShapeControllerTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    Physics2D& physics = world.Get<Physics2D>();
    GameObject& log = world.CreateGameObject("Log");
    WoodShapeController& wood = log.AddComponent<WoodShapeController>();
    GameObject& colliderObject = world.CreateGameObject("LogCollider", &log.transform());
    ChainCollider2D& chain = colliderObject.AddComponent<ChainCollider2D>();
    std::vector<std::string> heard;

    void SetUp() override {
        wood.edgeCollider2D = &chain;
        wood.Configure(2, 0.5f, 50);
        wood.InitOrResetState();
        wood.ShapeUpdateEvent.Add([this] { heard.push_back("shape"); });
        wood.ClearEvent.Add([this] { heard.push_back("clear"); });
    }

    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(dt);
            world.Tick();
        }
    }

    std::vector<GameObject*> Detached() const {
        std::vector<GameObject*> out;
        for (auto& go : world.objects())
            if (go->name() == "DetachedSubject" && !go->destroyed()) out.push_back(go.get());
        return out;
    }
};

TEST_F(WoodShapeControllerTest, BlankLogHasRoundedShoulders) {
    const std::vector<Vector2>& edge = wood.Edge();
    ASSERT_EQ(edge.size(), 8u);
    struct Case {
        size_t index;
        Vector2 point;
    } cases[] = {{0, {-1, 0.475f}}, {3, {-0.975f, 0.5f}}, {4, {0.975f, 0.5f}}, {7, {1, 0.475f}}};
    for (const Case& c : cases) {
        EXPECT_NEAR(edge[c.index].x, c.point.x, 1e-6f) << c.index;
        EXPECT_NEAR(edge[c.index].y, c.point.y, 1e-6f) << c.index;
    }
    // The curve points lie inside the corner, between its two ends.
    EXPECT_GT(edge[1].x, -1);
    EXPECT_LT(edge[1].y, 0.5f);
    ASSERT_EQ(wood.colliderPoints.size(), 10u);
    EXPECT_EQ(wood.colliderPoints.front(), Vector2(-1, 0));
    EXPECT_EQ(wood.colliderPoints.back(), Vector2(1, 0));
    EXPECT_NEAR(wood.colliderPoints[1].y, -0.475f, 1e-6f);
    EXPECT_FALSE(wood.IsClear());
    EXPECT_EQ(wood.Points().size(), 2u);
}

TEST_F(WoodShapeControllerTest, SplittingCutKeepsTheWiderSideAndThrowsTheOther) {
    // A slot down to the axis at x = 0.4: the left part (1.4 wide) stays.
    ClipResult slot = wood.Clip(P({{0.35f, -1}, {0.45f, -1}, {0.45f, 0.1f}, {0.35f, 0.1f}}));
    ASSERT_TRUE(slot);
    EXPECT_TRUE(heard.empty()) << "a cut tells nobody until it is handed over";
    wood.HandOver(slot);
    EXPECT_EQ(heard, (std::vector<std::string>{"shape"}));
    const Path& kept = wood.Polygon();
    ASSERT_GE(kept.size(), 4u);
    EXPECT_EQ(kept.front().X, -1000000);
    EXPECT_EQ(kept.back().X, 350000);
    EXPECT_EQ(kept.front().Y, 0);
    EXPECT_EQ(kept.back().Y, 0);
    EXPECT_NEAR(wood.Edge().back().x, 0.35f, 1e-6f);

    std::vector<GameObject*> pieces = Detached();
    ASSERT_EQ(pieces.size(), 1u);
    auto* motion = pieces[0]->GetComponent<DetachedPiece>();
    ASSERT_NE(motion, nullptr);
    EXPECT_GT(motion->velocity.x, 0) << "it lies right of the kept piece";
    EXPECT_EQ(pieces[0]->transform().parent(), log.transform().parent());

    // Now the right side is the wider one: the slot at x = -0.6 throws the left end to -x.
    ASSERT_TRUE(wood.Clip(P({{-0.65f, -1}, {-0.55f, -1}, {-0.55f, 0.1f}, {-0.65f, 0.1f}})));
    pieces = Detached();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_LT(pieces[1]->GetComponent<DetachedPiece>()->velocity.x, 0);
    EXPECT_EQ(wood.Polygon().front().X, -550000);

    // The pieces drift away from the camera and are gone after their time.
    Vector3 start = pieces[0]->transform().localPosition();
    Frames(60);
    EXPECT_GT(pieces[0]->transform().localPosition().x, start.x);
    EXPECT_GT(pieces[0]->transform().localPosition().z, start.z);
    Frames(7 * 60);
    EXPECT_EQ(Detached().size(), 0u);
}

TEST_F(WoodShapeControllerTest, CuttingEverythingAwayClearsTheLog) {
    struct Case {
        const char* name;
        Path clip;
    } cases[] = {
        {"all of it", P({{-2, -2}, {2, -2}, {2, 1}, {-2, 1}})},
        // Everything but a sliver along the axis thinner than the simplification keeps: it
        // thins to its two axis ends and must count as clear, not leave an empty edge.
        {"all but a sliver", P({{-2, -2}, {2, -2}, {2, -0.003f}, {-2, -0.003f}})},
        // The wood left is a chip that does not reach the axis.
        {"only a loose chip", P({{-2, -0.3f}, {2, -0.3f}, {2, 1}, {-2, 1}})},
    };
    for (const Case& c : cases) {
        wood.InitOrResetState();
        heard.clear();
        const int revision = wood.shapeRevision();
        ClipResult result = wood.Clip(c.clip);
        ASSERT_TRUE(result) << c.name;
        EXPECT_TRUE(result.cleared) << c.name;
        EXPECT_TRUE(heard.empty()) << c.name;
        EXPECT_EQ(wood.shapeRevision(), revision + 1) << c.name;
        wood.HandOver(result);
        EXPECT_EQ(heard, (std::vector<std::string>{"shape", "clear"})) << c.name;
        EXPECT_TRUE(wood.IsClear()) << c.name;
        EXPECT_TRUE(wood.Edge().empty()) << c.name;
        EXPECT_FALSE(colliderObject.activeSelf()) << c.name;
    }
    wood.InitOrResetState();
    EXPECT_TRUE(colliderObject.activeSelf());
    EXPECT_FALSE(wood.IsClear());

    // A restored outline that does not close on the axis is no profile either.
    int warnings = Log::Count(LogLevel::Warning);
    wood.RestorePolygon(P({{-1, 0}, {-1, -0.5f}, {1, -0.5f}, {1, -0.2f}}));
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    EXPECT_TRUE(wood.IsClear());
    EXPECT_FALSE(wood.Clip(P({{-2, -2}, {2, -2}, {2, 1}, {-2, 1}})));
}

TEST_F(WoodShapeControllerTest, CutsKeepTheProfileShapeAndLeaveFarWoodAlone) {
    Random random(5);
    for (int i = 0; i < 120; ++i) {
        Vector2 at{random.Range(-1.1f, 1.1f), random.Range(-0.6f, -0.3f)};
        float s = random.Range(0.01f, 0.06f);
        ASSERT_TRUE(wood.Clip(
            P({at + Vector2(-s, -s), at + Vector2(s, -s), at + Vector2(s, s), at + Vector2(-s, s)})));
        if (wood.IsClear()) wood.InitOrResetState();
        const Path& p = wood.Polygon();
        ASSERT_GE(p.size(), 4u) << "cut " << i;
        ASSERT_EQ(p.front().Y, 0) << "cut " << i;
        ASSERT_EQ(p.back().Y, 0) << "cut " << i;
        ASSERT_LT(p.front().X, p.back().X) << "cut " << i;
        for (const ClipperLib::IntPoint& q : p) ASSERT_LE(q.Y, 0) << "cut " << i;
        ASSERT_EQ(wood.Edge().size() + 2, wood.colliderPoints.size());
    }
    // A cut at the right end leaves every vertex on the left bit for bit where it was.
    wood.InitOrResetState();
    for (float x : {-0.8f, -0.6f, -0.4f, -0.2f})
        ASSERT_TRUE(wood.Clip(P({{x, -0.6f}, {x + 0.1f, -0.6f}, {x + 0.05f, -0.45f}})));
    Path before;
    for (const ClipperLib::IntPoint& q : wood.Polygon())
        if (q.X < 0) before.push_back(q);
    ASSERT_TRUE(wood.Clip(P({{0.5f, -0.6f}, {0.6f, -0.6f}, {0.55f, -0.45f}})));
    Path after;
    for (const ClipperLib::IntPoint& q : wood.Polygon())
        if (q.X < 0) after.push_back(q);
    EXPECT_GT(before.size(), 8u);
    EXPECT_EQ(after, before);
}

TEST_F(WoodShapeControllerTest, ClipsTheLibraryCannotTakeAreRefused) {
    const Path before = wood.Polygon();
    const ClipperLib::cInt far = std::numeric_limits<ClipperLib::cInt>::max() / 2 + 7;
    int warnings = Log::Count(LogLevel::Warning);
    EXPECT_FALSE(wood.Clip(Path{{0, 0}, {far, 0}, {far, -far}}));
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    EXPECT_EQ(wood.Polygon(), before);
    EXPECT_TRUE(heard.empty());
    // A chisel polygon with a point that is not a number loses that point, and cuts.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Path clip = ToPolygon(
        std::vector<Vector2>{{-0.2f, -1}, {0.2f, -1}, {nan, 0}, {0.2f, -0.4f}, {-0.2f, -0.4f}}, false, false);
    EXPECT_TRUE(wood.Clip(clip));
    EXPECT_FALSE(wood.IsClear());
    EXPECT_GT(wood.Polygon().size(), before.size());
}

TEST_F(WoodShapeControllerTest, WritingTheEdgeLeavesThePolygon) {
    ASSERT_TRUE(wood.Clip(P({{-0.2f, -1}, {0.2f, -1}, {0.2f, -0.4f}, {-0.2f, -0.4f}})));
    const std::vector<Vector2> points = wood.Points();
    const std::vector<Vector2> cached = {{-1, 0.3f}, {0, 0.2f}, {1, 0.3f}};
    heard.clear();
    wood.SetEdge(cached);
    EXPECT_EQ(heard, (std::vector<std::string>{"shape"}));
    EXPECT_EQ(wood.Edge(), cached);
    EXPECT_EQ(wood.Points(), points);
    EXPECT_EQ(wood.colliderPoints.size(), 5u);
    // Re-deriving brings the cut edge back, without touching the collider.
    wood.ReverseSimplify();
    EXPECT_GT(wood.Edge().size(), cached.size());
    EXPECT_EQ(wood.colliderPoints.size(), 5u);
    // An edge too short to close down to the axis switches the collider off instead of reading
    // past its end.
    wood.SetEdge(std::vector<Vector2>{{0, 0.3f}});
    EXPECT_TRUE(wood.IsClear());
    EXPECT_FALSE(colliderObject.activeSelf());
}

TEST_F(WoodShapeControllerTest, ColliderIsRebuiltOnItsBodyFromAThinnedCopy) {
    physics.SyncTransforms();
    ASSERT_EQ(chain.fixtureCount(), 1);
    b2Body* body = chain.body();
    // Points 1 mm apart along the outline, and one 1 mm off the axis at the end: the profile
    // keeps them, Box2D would not take them.
    std::vector<Vector2> crowded = {{-1, 0.4f}, {-0.5f, 0.4f}, {-0.499f, 0.4f}, {0.5f, 0.3f}, {1, 0.001f}};
    wood.SetEdge(crowded);
    physics.SyncTransforms();
    EXPECT_EQ(chain.body(), body);
    ASSERT_EQ(chain.fixtureCount(), 1);
    EXPECT_EQ(wood.Edge(), crowded);
    ASSERT_EQ(wood.colliderPoints.size(), 7u);
    EXPECT_EQ(wood.colliderPoints[3], Vector2(-0.499f, -0.4f));
    const std::vector<Vector2>& built = chain.points();
    ASSERT_EQ(built.size(), 5u);
    EXPECT_EQ(built.front(), Vector2(-1, 0));
    EXPECT_EQ(built.back(), Vector2(1, 0)) << "the axis ends stay exact";
    for (size_t i = 1; i < built.size(); ++i)
        EXPECT_GE(glm::distance(built[i], built[i - 1]), WoodShapeController::kColliderSpacing) << i;

    // The blank's corner curves thin to one point each.
    wood.InitOrResetState();
    physics.SyncTransforms();
    EXPECT_EQ(wood.colliderPoints.size(), 10u);
    EXPECT_LT(chain.points().size(), wood.colliderPoints.size());
    EXPECT_EQ(chain.body(), body);
}

}  // namespace
}  // namespace ws
