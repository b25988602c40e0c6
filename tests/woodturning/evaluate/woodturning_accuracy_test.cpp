#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level/pattern_collection.h"
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "woodturning/evaluate/woodturning_accuracy.h"

namespace ws {
namespace {

// A piece's outline below the axis, capped on it, as the log's collider holds it: a plain
// cylinder of `radius` from x = -5 to 5.
std::vector<Vector2> Cylinder(float radius, float dx = 0) {
    return {{-5 + dx, 0}, {-5 + dx, -radius}, {5 + dx, -radius}, {5 + dx, 0}};
}

// A waisted target: full radius at the ends, thinner in the middle.
std::vector<Vector2> Waisted() {
    return {{-5, 0}, {-5, -4}, {-2, -4}, {0, -2.5f}, {2, -4}, {5, -4}, {5, 0}};
}

std::vector<Vector2> Reversed(std::vector<Vector2> points) {
    return {points.rbegin(), points.rend()};
}

float Accuracy(const std::vector<Vector2>& piece, const std::vector<Vector2>& target,
               const AnimationCurve* curve = nullptr, uint64_t seed = 1) {
    Random random(seed);
    return CalculateWoodturningAccuracy(piece, target, curve, &random).accuracy;
}

TEST(WoodturningAccuracyTest, ScoresHowFarThePieceIsFromTheTarget) {
    struct Case {
        std::string name;
        std::vector<Vector2> piece, target;
        float low, high;
    };
    const std::vector<Case> cases = {
        {"identical", Waisted(), Waisted(), 100, 100},
        {"identical, listed the other way round", Waisted(), Reversed(Waisted()), 100, 100},
        {"a hair thicker", Cylinder(4.02f), Cylinder(4), 95, 99.99f},
        {"shifted a little along the axis", Cylinder(4, 0.2f), Cylinder(4), 80, 99},
        {"a blank left unturned", Cylinder(4), Waisted(), 12.01f, 99},
        {"no wood left at all", {}, Waisted(), 5, 12},
        {"far away from the target", Cylinder(4, 20), Cylinder(4), 5, 12},
    };
    for (const Case& c : cases) {
        const float accuracy = Accuracy(c.piece, c.target);
        EXPECT_GE(accuracy, c.low) << c.name;
        EXPECT_LE(accuracy, c.high) << c.name;
    }
}

TEST(WoodturningAccuracyTest, AHoleInAMissIsTakenOutOfIt) {
    // A square target 3 x 3 (doubled area 18) around a triangle of a piece (doubled area 2.6): the
    // wood cut too deep is the square with the triangle as its hole, 18 - 2.6 = 15.4.
    const std::vector<Vector2> square = {{0, 0}, {0, -3}, {3, -3}, {3, 0}};
    const std::vector<Vector2> triangle = {{0.5f, -0.5f}, {1.5f, -1.8f}, {2.5f, -0.5f}};
    struct Case {
        const char* what;
        std::vector<Vector2> piece, target;
        float missing, accuracy;
    };
    const Case cases[] = {
        {"a hole in the wood cut too deep", triangle, square, 15.4f, 100 * (1 - 15.4f / 27)},
        {"listed the other way round", Reversed(triangle), Reversed(square), 15.4f, 100 * (1 - 15.4f / 27)},
        {"a hole in the wood left on", square, triangle, 15.4f, 100 * (1 - 15.4f / 27)},
    };
    for (const Case& c : cases) {
        Random random(1);
        const WoodturningAccuracy result = CalculateWoodturningAccuracy(c.piece, c.target, nullptr, &random);
        EXPECT_NEAR(result.missing, c.missing, 1e-3f) << c.what;
        EXPECT_NEAR(result.accuracy, c.accuracy, 1e-2f) << c.what;
    }
}

TEST(WoodturningAccuracyTest, AWorsePieceNeverScoresHigher) {
    float previous = 101;
    for (float radius : {4.0f, 4.05f, 4.2f, 4.5f, 5.0f, 6.0f}) {
        const float accuracy = Accuracy(Cylinder(radius), Cylinder(4));
        EXPECT_LT(accuracy, previous) << "radius " << radius;
        previous = accuracy;
    }
}

TEST(WoodturningAccuracyTest, TellsWoodLeftOnFromWoodCutTooDeep) {
    Random random(1);
    const WoodturningAccuracy thick =
        CalculateWoodturningAccuracy(Cylinder(4.5f), Cylinder(4), nullptr, &random);
    EXPECT_EQ(thick.leftOn.size(), 1u);
    EXPECT_TRUE(thick.cutTooDeep.empty());
    const WoodturningAccuracy thin =
        CalculateWoodturningAccuracy(Cylinder(3.5f), Cylinder(4), nullptr, &random);
    EXPECT_TRUE(thin.leftOn.empty());
    ASSERT_EQ(thin.cutTooDeep.size(), 1u);
    // The miss of the thin piece lies between its radius and the target's.
    for (Vector2 p : thin.cutTooDeep[0]) {
        EXPECT_LE(p.y, -3.5f + 1e-4f);
        EXPECT_GE(p.y, -4 - 1e-4f);
    }
    EXPECT_GT(thin.missing, 0);
    EXPECT_FALSE(thin.clipFailed);
}

TEST(WoodturningAccuracyTest, AMissOfTheLimitOrMoreScoresTheRandomFloor) {
    // Cylinders 10 long: each unit of radius too thin misses 10 in area, counted twice over by the
    // unhalved measure, so 1.35 of radius reaches the limit of 27.
    for (float radius : {4 - 1.36f, 4 - 2.0f, 0.5f})
        for (uint64_t seed : {1u, 2u, 3u, 99u}) {
            const float accuracy = Accuracy(Cylinder(radius), Cylinder(4), nullptr, seed);
            EXPECT_GE(accuracy, kWoodturningFloorMin) << radius << " seed " << seed;
            EXPECT_LE(accuracy, kWoodturningFloorMax) << radius << " seed " << seed;
        }
    // The floor comes from the given source: the same seed, the same floor.
    EXPECT_EQ(Accuracy({}, Cylinder(4), nullptr, 7), Accuracy({}, Cylinder(4), nullptr, 7));
    EXPECT_NE(Accuracy({}, Cylinder(4), nullptr, 7), Accuracy({}, Cylinder(4), nullptr, 8));
}

TEST(WoodturningAccuracyTest, TheCurveReshapesTheScoreWithinItsBounds) {
    const AnimationCurve aboveOne = AnimationCurve::Linear(0, 0.5f, 1, 2);
    EXPECT_EQ(Accuracy(Waisted(), Waisted(), &aboveOne), 100);
    EXPECT_EQ(Accuracy(Cylinder(4.3f), Cylinder(4), &aboveOne), 100);
    const AnimationCurve none = AnimationCurve::Constant(0, 1, 0);
    EXPECT_LE(Accuracy(Waisted(), Waisted(), &none), kWoodturningFloorMax);
    const AnimationCurve identity = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(Accuracy(Cylinder(4.3f), Cylinder(4), &identity), Accuracy(Cylinder(4.3f), Cylinder(4)));
}

TEST(WoodturningAccuracyTest, APatternIsMeasuredInTheFrameOfTheLogsCollider) {
    // Patterns are authored above the axis; the collider frame is below it.
    PatternConstructor pattern{"vase", {{-5, 0}, {-5, 4}, {-2, 4}, {0, 2.5f}, {2, 4}, {5, 4}, {5, 0}}};
    EXPECT_EQ(Accuracy(Waisted(), pattern.EdgeColliderPoints()), 100);
}

}  // namespace
}  // namespace ws
