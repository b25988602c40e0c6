/*
 * Checks the 2D ray and overlap queries of the physics world, then the layer table on its own. The
 * fixture sets out a row of boxes on two layers, and the tests compare the colliders returned with
 * what the box edges predict. Most queries run with no step before them, so colliders added or
 * moved since the last step must already be visible to a query. Rays take a direction of any
 * non-zero length, a reach in world units and a layer mask.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "tests/engine/physics/physics_test_util.h"

namespace ws {
namespace {

using namespace testing_physics;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Three unit boxes on the x axis: Default at 2, Wood at 4, Wood at 6; and a trigger at 8.
struct Queries2DTest : PhysicsFixture {
    // These initialisers run after the PhysicsFixture base is built, so the physics reference is
    // already valid here.
    int wood = physics.LayerToIndex("Wood");
    LayerMask woodMask = physics.GetMask({"Wood"});
    GameObject* boxes[4] = {};
    void SetUp() override {
        const char* names[] = {"near", "mid", "far", "sensor"};
        int layers[] = {0, wood, wood, wood};
        for (int i = 0; i < 4; ++i) {
            // Centres fall at x = 2, 4, 6 and 8, so with size 1 the boxes span 1.5 to 2.5, 3.5 to
            // 4.5, 5.5 to 6.5 and 7.5 to 8.5. The distances expected below come from these edges.
            boxes[i] = &Object(names[i], {2.0f + 2.0f * static_cast<float>(i), 0}, layers[i]);
            Box(*boxes[i], {1, 1}, i == 3);
        }
    }
};

// A zero, NaN or infinite vector and a zero, negative or NaN reach must give no hit. 1e-30 is
// there because its square underflows to zero in a float, although the value itself is not zero.
// An infinite reach is missing from the list because it is legal.
TEST_F(Queries2DTest, BadRaysAreRefused) {
    struct Case {
        Vector2 origin, direction;
        float distance;
    } cases[] = {
        {{0, 0}, {0, 0}, 10},    {{0, 0}, {kNaN, 0}, 10},  {{kNaN, 0}, {1, 0}, 10}, {{kInf, 0}, {1, 0}, 10},
        {{0, 0}, {1, 0}, 0},     {{0, 0}, {1, 0}, -1},     {{0, 0}, {1, 0}, kNaN},  {{0, 0}, {1e-30f, 0}, 10},
        {{0, 0}, {kInf, 0}, 10}, {{0, 0}, {1, 0}, 1e-30f},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(physics.Raycast(c.origin, c.direction, c.distance))
            << c.direction.x << " " << c.distance;
        EXPECT_TRUE(physics.RaycastAll(c.origin, c.direction, c.distance).empty());
    }
}

TEST_F(Queries2DTest, RaycastHitsTheNearestColliderOfTheMask) {
    struct Case {
        Vector2 origin, direction;
        float distance;
        LayerMask mask;
        const char* hit;  // null: nothing
        float at;
        Vector2 normal;
    } cases[] = {
        {{0, 0}, {1, 0}, kInf, kAllLayers, "near", 1.5f, {-1, 0}},
        {{0, 0}, {5, 0}, kInf, woodMask, "mid", 3.5f, {-1, 0}},
        {{12, 0}, {-1, 0}, 100, woodMask, "sensor", 3.5f, {1, 0}},
        {{5, 3}, {0, -1}, 10, kAllLayers, nullptr, 0, {0, 0}},  // between the boxes
        {{4, 3}, {0, -2}, 10, kAllLayers, "mid", 2.5f, {0, 1}},
        {{0, 0}, {1, 0}, 1.4f, kAllLayers, nullptr, 0, {0, 0}},
        {{0, 0}, {1, 0}, kInf, 0, nullptr, 0, {0, 0}},
    };
    // Each distance runs from the origin to the facing edge: 12 - 8.5 = 3.5 for the sensor and 3 -
    // 0.5 = 2.5 from above. A reach of 1.4 stops just short of the edge at 1.5, and an empty mask
    // matches nothing.
    for (const Case& c : cases) {
        auto hit = physics.Raycast(c.origin, c.direction, c.distance, c.mask);
        SCOPED_TRACE(c.hit ? c.hit : "nothing");
        ASSERT_EQ(hit.has_value(), c.hit != nullptr);
        if (!hit) continue;
        EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit->distance, c.at, 0.02f);
        EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-4f);
        // Directions of length 5 and 2 are among the cases, so the distance is checked against the
        // unit vector, not the one passed in.
        Vector2 unit = glm::normalize(c.direction);
        EXPECT_NEAR(glm::distance(hit->point, c.origin + unit * hit->distance), 0.0f, 1e-4f);
        // The fraction is the share of the reach that was used, which has no meaningful value when
        // the reach is infinite.
        if (std::isfinite(c.distance)) {
            EXPECT_NEAR(hit->fraction, hit->distance / c.distance, 1e-5f);
        }
    }
}

TEST_F(Queries2DTest, RaycastAllIsSortedAndTriggersFollowTheFlag) {
    auto names = [&](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    };
    using Strings = std::vector<std::string>;
    // Cast from the right, so the order by distance is the reverse of the order of creation.
    EXPECT_EQ(names(physics.RaycastAll({20, 0}, {-1, 0})), (Strings{"sensor", "far", "mid", "near"}));
    physics.queriesHitTriggers = false;
    EXPECT_EQ(names(physics.RaycastAll({20, 0}, {-1, 0})), (Strings{"far", "mid", "near"}));
    // The sensor is on the Wood layer too, so only the flag can make this ray pass it and reach
    // the next box.
    EXPECT_EQ(physics.Raycast({20, 0}, {-1, 0}, kInf, woodMask)->collider->gameObject().name(), "far");
    EXPECT_EQ(physics.OverlapPoint({8, 0}), nullptr);
}

TEST_F(Queries2DTest, OverlapsFindWhatTheyTouch) {
    EXPECT_EQ(physics.OverlapPoint({2.2f, 0.3f}), boxes[0]->GetComponent<Collider2D>());
    EXPECT_EQ(physics.OverlapPoint({3, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({2.2f, 0.3f}, woodMask), nullptr);
    // Radius 0.6 about x = 3 reaches 2.4 and 3.6, past the edges at 2.5 and 3.5. Radius 0.4
    // reaches only 2.6 and 3.4, which is in the gap.
    EXPECT_EQ(physics.OverlapCircleAll({3, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(physics.OverlapCircle({3, 0}, 0.6f, woodMask), boxes[1]->GetComponent<Collider2D>());
    EXPECT_EQ(physics.OverlapCircle({3, 0}, 0.4f), nullptr);
    EXPECT_EQ(physics.OverlapCircle({3, 0}, kNaN), nullptr);
    // Five wide about x = 4 covers 1.5 to 6.5, which is three boxes. After the quarter turn it
    // covers only 3.9 to 4.1.
    EXPECT_EQ(physics.OverlapBoxAll({4, 0}, {5, 0.2f}, 0).size(), 3u);
    EXPECT_EQ(physics.OverlapBoxAll({4, 0}, {5, 0.2f}, 90).size(), 1u) << "turned upright it meets one";
}

TEST_F(Queries2DTest, QueriesSeeTransformsMovedSinceTheStep) {
    // The step puts the boxes into the simulation at their old places. No step follows the edits
    // below, so the queries themselves must pick up the new position and layer.
    Steps();
    boxes[0]->transform().SetPosition({0, 5, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 5}), boxes[0]->GetComponent<Collider2D>());
    boxes[1]->layer = 0;
    EXPECT_EQ(physics.Raycast({0, 0}, {1, 0}, kInf, woodMask)->collider->gameObject().name(), "far");
}

TEST(PhysicsLayersTest, NamesMasksAndMatrix) {
    PhysicsLayers layers;
    EXPECT_EQ(layers.LayerToIndex("Default"), 0);
    int wood = layers.LayerToIndex("Wood");
    int trigger = layers.LayerToIndex("WoodTrigger");
    EXPECT_EQ(layers.IndexToName(wood), "Wood");
    EXPECT_EQ(layers.LayerToIndex("UI"), 1);
    // The log counter is shared by the whole process, so the test compares differences, not
    // totals.
    int before = Log::Count(LogLevel::Warning);
    EXPECT_EQ(layers.LayerToIndex("Sawdust"), -1);
    EXPECT_EQ(layers.LayerToIndex("Sawdust"), -1);
    EXPECT_EQ(Log::Count(LogLevel::Warning) - before, 1) << "logged once per name";
    // An unknown name adds no bit. Its index of -1 must not reach the shift, which would be
    // undefined.
    EXPECT_EQ(layers.GetMask({"Wood", "Sawdust", "WoodTrigger"}), (1u << wood) | (1u << trigger));
    EXPECT_EQ(layers.IndexToName(40), "");

    EXPECT_EQ(layers.GetLayerCollisionMask(wood), kAllLayers);
    layers.SetLayerCollision(wood, trigger, false);
    EXPECT_FALSE(layers.GetLayerCollision(trigger, wood)) << "the matrix is symmetric";
    EXPECT_EQ(layers.GetLayerCollisionMask(wood), kAllLayers & ~(1u << trigger));

    // The earlier failed lookups must not stop the name from being added, and adding it again
    // returns the same index.
    int sawdust = layers.AddLayer("Sawdust");
    EXPECT_GT(sawdust, trigger);
    EXPECT_EQ(layers.LayerToIndex("Sawdust"), sawdust);
    EXPECT_EQ(layers.AddLayer("Sawdust"), sawdust);
}

}  // namespace
}  // namespace ws
