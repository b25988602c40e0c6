/*
 * Checks how collider components turn points, sizes and scales into Box2D fixtures. Points or
 * fields are set on a component, then SyncTransforms or a query such as bounds or OverlapPoint
 * brings the fixtures up to date before they are inspected. Input is cleaned on the way: crowded
 * and non-finite points are dropped, polygons are cut into convex pieces, and shapes with too
 * little left build nothing and log a warning. Rebuilding must replace the old fixtures and keep
 * the body. The loops destroy each object at once, so that no case sees the one before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/physics/path2d.h"
#include "tests/engine/physics/physics_test_util.h"

namespace ws {
namespace {

using namespace testing_physics;
using Path = std::vector<Vector2>;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using Colliders2DTest = PhysicsFixture;

// Same points bit for bit, NaNs included.
bool SamePoints(const Path& a, const Path& b) {
    if (a.size() != b.size()) return false;
    // NaN is unequal even to itself, so a plain vector comparison would report two identical paths
    // as different. A pair of NaNs in the same coordinate therefore counts as a match.
    for (size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 2; ++k)
            if (!(a[i][k] == b[i][k] || (std::isnan(a[i][k]) && std::isnan(b[i][k])))) return false;
    return true;
}

TEST_F(Colliders2DTest, ChainMergesCrowdedPointsWithoutTouchingTheCallers) {
    const Path given = {{0, 0}, {0.001f, 0}, {0.001f, 0}, {1, 0},     {kNaN, 2},
                        {1, 1}, {1, 1.004f}, {0, 1},      {0, 0.002f}};
    // Open: (0,0) (1,0) (1,1) (0,1) (0,0.002). Closed: the last sits on the first and goes, and the
    // loop closes back to (0,0).
    struct Case {
        bool closed;
        // Five points in an open chain make four edges. Closed, only four points remain, but the
        // edge back to the start brings the count to four again.
        int edges;
    } cases[] = {{false, 4}, {true, 4}};
    for (const Case& c : cases) {
        GameObject& go = Object("outline", {0, 0});
        auto& chain = go.AddComponent<ChainCollider2D>();
        Path mine = given;
        chain.SetPoints(mine, c.closed);
        physics.SyncTransforms();
        ASSERT_EQ(chain.fixtureCount(), 1) << "closed " << c.closed;
        EXPECT_EQ(chain.fixtures()[0]->GetShape()->GetChildCount(), c.edges);
        // Cleaning has to work on a copy: neither the caller's vector nor the collider's stored
        // points may lose the NaN or the crowded points.
        EXPECT_TRUE(SamePoints(mine, given));
        EXPECT_TRUE(SamePoints(chain.points(), given)) << "the collider keeps what it was given";
        world.DestroyImmediate(go);
    }
}

TEST_F(Colliders2DTest, TooFewUsablePointsBuildNothingAndWarnOnce) {
    // An open chain needs two usable points and a closed one three. The first two cases weld or
    // filter down to one point; in the third, (0.001,0) sits on the start and leaves two for a
    // loop.
    struct Case {
        Path points;
        bool closed;
    } cases[] = {
        {{{0, 0}, {0.002f, 0}}, false},
        {{{0, 0}, {kNaN, 1}}, false},
        {{{0, 0}, {1, 0}, {0.001f, 0}}, true},
        {{}, true},
    };
    for (const Case& c : cases) {
        GameObject& go = Object("thin", {0, 0});
        auto& chain = go.AddComponent<ChainCollider2D>();
        int before = Log::Count(LogLevel::Warning);
        // The same bad points are set and synced three times, yet only one warning may appear;
        // otherwise a caller that sets points every frame would flood the log.
        for (int i = 0; i < 3; ++i) {
            chain.SetPoints(c.points, c.closed);
            physics.SyncTransforms();
        }
        EXPECT_EQ(chain.fixtureCount(), 0);
        EXPECT_EQ(Log::Count(LogLevel::Warning) - before, 1) << Log::Last();
        chain.SetPoints({{0, 0}, {1, 0}, {1, 1}}, c.closed);
        physics.SyncTransforms();
        EXPECT_EQ(chain.fixtureCount(), 1) << "good points build again";
        world.DestroyImmediate(go);
    }
}

TEST_F(Colliders2DTest, RebuildingInPlaceLeaksNoFixturesOrBodies) {
    GameObject& go = Object("board", {0, 0});
    Rigidbody2D& rb = Body(go, RigidbodyType2D::Kinematic);
    auto& chain = go.AddComponent<ChainCollider2D>();
    auto& edge = go.AddComponent<EdgeCollider2D>();
    GameObject& loose = Object("offcut", {3, 0});
    auto& poly = loose.AddComponent<PolygonCollider2D>();
    // The width grows on each pass and the chain switches between closed and open, so no pass
    // repeats the last one's shape and each needs new fixtures.
    for (int i = 0; i < 1000; ++i) {
        float w = 1.0f + 0.001f * static_cast<float>(i);
        chain.SetPoints({{0, 0}, {w, 0}, {w, 1}, {0, 1}}, i % 2 == 0);
        edge.SetPoints({{0, 2}, {w, 2}, {w, 3}});
        poly.SetPoints({{0, 0}, {w, 0}, {w, 1}, {0.5f, 0.5f}, {0, 1}});
        physics.SyncTransforms();
    }
    // A chain is a single fixture however many points it has, while an edge collider makes one
    // fixture per segment: three points, two fixtures.
    EXPECT_EQ(FixturesOn(rb.body()), 1 + 2) << "one chain and two edges";
    EXPECT_EQ(FixturesOn(poly.body()), poly.fixtureCount());
    // One body belongs to the board's Rigidbody2D, shared by chain and edge; the other is the
    // static body the polygon has for itself, having no rigidbody.
    EXPECT_EQ(physics.box2d().GetBodyCount(), 2);
}

TEST_F(Colliders2DTest, PolygonOfTwelveVerticesIsCutIntoConvexPieces) {
    // The ring is convex but has more vertices than b2_maxPolygonVertices allows in one shape, so
    // it has to be cut as well. The plus needs cutting because of its inner corners.
    Path ring;
    for (int i = 0; i < 12; ++i) {
        float a = static_cast<float>(i) * 2 * kPi / 12;
        ring.push_back({std::cos(a), std::sin(a)});
    }
    // A plus sign: 12 vertices, four of them reflex.
    Path plus = {{0.5f, -1.5f}, {0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f},   {0.5f, 0.5f},   {0.5f, 1.5f},
                 {-0.5f, 1.5f}, {-0.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, -1.5f}};
    struct Case {
        const char* name;
        Path path;
        // The plus's outside points lie in the notches between its arms, where a convex hull of
        // the outline would wrongly cover them.
        std::vector<Vector2> inside, outside;
    } cases[] = {
        {"ring", ring, {{0, 0}, {0.9f, 0}, {0, -0.9f}, {-0.6f, 0.6f}}, {{1.01f, 0}, {0.72f, 0.72f}}},
        {"plus",
         plus,
         {{0, 0}, {1.3f, 0}, {0, 1.3f}, {-1.3f, 0}, {0, -1.3f}},
         {{1, 1}, {-1, -1}, {1.2f, -1.2f}}},
    };
    for (const Case& c : cases) {
        // Both winding orders must give the same solid shape, since callers may pass a path either
        // way round.
        for (bool reversed : {false, true}) {
            Path path = c.path;
            if (reversed) std::reverse(path.begin(), path.end());
            GameObject& go = Object(c.name, {0, 0});
            auto& poly = go.AddComponent<PolygonCollider2D>();
            poly.SetPoints(path);
            physics.SyncTransforms();
            SCOPED_TRACE(std::string(c.name) + (reversed ? " clockwise" : ""));
            EXPECT_GE(poly.fixtureCount(), 2);
            float area = 0;
            for (b2Fixture* f : poly.fixtures()) {
                auto* shape = static_cast<b2PolygonShape*>(f->GetShape());
                EXPECT_LE(shape->m_count, b2_maxPolygonVertices);
                EXPECT_TRUE(shape->Validate()) << "every piece convex";
                b2MassData md;
                // At density 1 the mass equals the area. Summed over the pieces it exposes both
                // faults of a bad cut: a gap makes the total too small, an overlap too large. The
                // plus, for example, should come to 3 + 3 - 1 = 5.
                shape->ComputeMass(&md, 1);
                area += md.mass;
            }
            EXPECT_NEAR(area, std::abs(path2d::SignedArea(path)), 0.1f) << "the pieces cover the outline";
            for (Vector2 p : c.inside) EXPECT_TRUE(poly.OverlapPoint(p)) << p.x << "," << p.y;
            for (Vector2 p : c.outside) EXPECT_FALSE(poly.OverlapPoint(p)) << p.x << "," << p.y;
            world.DestroyImmediate(go);
        }
    }
}

TEST_F(Colliders2DTest, DegeneratePolygonsAreRefusedWithAWarning) {
    const Path cases[] = {
        {{0, 0}, {1, 0}, {2, 0}},                  // collinear
        {{0, 0}, {0, 0}, {0, 0}, {1e-4f, 1e-4f}},  // duplicates
        {{0, 0}, {kNaN, 1}, {1, kNaN}},            // NaN leaves too few
        {{0, 0}, {1, 1}, {1, 0}, {0, 1}},          // a bow tie has no area
        {{0, 0}, {1, 0}, {1, 1e-6f}},              // a sliver
    };
    for (const Path& path : cases) {
        GameObject& go = Object("scrap", {0, 0});
        auto& poly = go.AddComponent<PolygonCollider2D>();
        poly.SetPoints(path);
        // Counted after SetPoints, so the one warning expected has to come from the build in
        // SyncTransforms.
        int before = Log::Count(LogLevel::Warning);
        physics.SyncTransforms();
        EXPECT_EQ(poly.fixtureCount(), 0);
        EXPECT_EQ(Log::Count(LogLevel::Warning) - before, 1);
        world.DestroyImmediate(go);
    }
}

TEST_F(Colliders2DTest, ShapesFollowTheTransformsScale) {
    GameObject& parent = Object("rack", {0, 0});
    parent.transform().SetLocalScale({2, 1, 1});
    GameObject& go = world.CreateGameObject("shelf", &parent.transform());
    go.transform().SetLocalScale({1, 3, 1});
    auto& box = Box(go, {1, 1});
    box.offset = {0.5f, 0};
    // Scales multiply down the hierarchy: 2 from the parent and 3 from the child turn the 1 by 1
    // box into 2 by 3, and the offset of 0.5 into 1. Box2D's polygon skin adds b2_polygonRadius on
    // each side. Nothing here calls SyncTransforms, so bounds has to bring the shape up to date
    // itself.
    Bounds b = box.bounds();
    EXPECT_NEAR(b.size().x, 2.0f + 2 * b2_polygonRadius, 1e-4f);
    EXPECT_NEAR(b.size().y, 3.0f + 2 * b2_polygonRadius, 1e-4f);
    EXPECT_NEAR(b.center.x, 1.0f, 1e-4f) << "the offset scales too";

    parent.transform().SetLocalScale({1, 1, 1});
    EXPECT_NEAR(box.bounds().size().x, 1.0f + 2 * b2_polygonRadius, 1e-4f)
        << "rebuilt when the scale changes";
    EXPECT_EQ(box.fixtureCount(), 1);
}

TEST_F(Colliders2DTest, ChangedFieldsRebuildOnTheSameBody) {
    GameObject& go = Object("peg", {0, 0});
    Rigidbody2D& rb = Body(go, RigidbodyType2D::Static);
    auto& circle = go.AddComponent<CircleCollider2D>();
    physics.SyncTransforms();
    // The default radius falls short of 0.8, so the hit below can only come from the new radius.
    EXPECT_FALSE(circle.OverlapPoint({0.8f, 0}));
    circle.radius = 1;
    circle.isTrigger = true;
    // radius and isTrigger are plain fields with no setter to announce a change, so the query
    // itself has to notice the difference and rebuild.
    EXPECT_TRUE(circle.OverlapPoint({0.8f, 0}));
    EXPECT_EQ(circle.body(), rb.body());
    EXPECT_EQ(FixturesOn(rb.body()), 1);
    EXPECT_TRUE(circle.fixtures()[0]->IsSensor());
}

TEST(Path2DTest, WeldDropsCrowdedAndNonFinitePoints) {
    Path p = {{0, 0}, {0.001f, 0}, {1, 0}, {kNaN, 0}, {1, 1}, {0.0005f, 0.0005f}};
    // Each point is compared with the last one kept. In an open path the final point is therefore
    // measured against (1,1) and stays, though it is less than 0.001 from the start.
    EXPECT_EQ(path2d::Weld(p, 0.01f, false), (Path{{0, 0}, {1, 0}, {1, 1}, {0.0005f, 0.0005f}}));
    EXPECT_EQ(path2d::Weld(p, 0.01f, true), (Path{{0, 0}, {1, 0}, {1, 1}})) << "the last sat on the first";
}

}  // namespace
}  // namespace ws
