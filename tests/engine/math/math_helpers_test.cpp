/*
 * Pins down the small numeric helpers: rounding, angle and range wrapping, damping, seeded random
 * numbers, polyline simplification and colour conversion. Most checks are plain input and output
 * pairs that fix how ties, wraps and empty input come out. The random tests use fixed seeds, so
 * their statistical checks give the same outcome on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/color_hsv.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/math/simplify.h"

namespace ws {
namespace {

// Ties go to the even neighbour, so 0.5 and 2.5 go down to 0 and 2 while 1.5 goes up to 2. 1e8 is
// beyond 2^24, where floats have no fraction left, and must come through unchanged.
TEST(MathfTest, RoundHalfToEvenTable) {
    struct Case {
        float in, want;
    } cases[] = {{0.5f, 0},  {1.5f, 2},  {2.5f, 2},    {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                 {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {3.0f, 3},  {1e8f, 1e8f}};
    for (auto c : cases) EXPECT_EQ(RoundHalfToEven(c.in), c.want) << c.in;
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5f), -4);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // Half a turn is equally short both ways; the tie comes out positive.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    // The result is not wrapped back: 350 plus half of the 20 degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Repeat(7.5f, 2.5f), 0);
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(PingPong(4, 2), 0);
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    // Zero counts as positive, so Sign cannot be used to test for zero.
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Sign(-0.1f), -1);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershoot) {
    float v = 0, x = 0;
    float peak = 0;
    // v is kept outside the loop so that the velocity carries over from one step to the next. 200
    // steps of 1/60 s are about 3.3 s, eleven times the smoothing time of 0.3 s.
    for (int i = 0; i < 200; ++i) {
        x = SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
        peak = std::max(peak, x);
    }
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_LE(peak, 10.0f);
    Vector3 vv(0), p(0);
    for (int i = 0; i < 200; ++i) p = SmoothDamp(p, Vector3(1, 2, 3), vv, 0.3f, 1.0f / 60);
    EXPECT_NEAR(glm::length(p - Vector3(1, 2, 3)), 0, 1e-3);
}

TEST(RandomTest, SameSeedSameSequenceAcrossInstancesAndReseeds) {
    Random a(42), b(42), c(43);
    std::vector<uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextUInt();
        first.push_back(x);
        EXPECT_EQ(x, b.NextUInt());
        // One differing draw is enough, since two seeds may give the same number now and then.
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.SetSeed(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.NextUInt(), first[static_cast<size_t>(i)]);
    // Seed acts on the shared generator behind Default, so seeding it again with 7 must restart
    // its sequence.
    Random::Seed(7);
    float v = Random::Default().value();
    Random::Seed(7);
    EXPECT_EQ(Random::Default().value(), v);
}

TEST(RandomTest, RangesKeepTheirBounds) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int x = r.Range(-2, 3);
        ASSERT_GE(x, -2);
        ASSERT_LT(x, 3) << "the upper bound is exclusive";
        seen.insert(x);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range gives back the lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 4), 5);
    // The extremes start at the wrong ends so that the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float f = r.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 3.0f);
        float v = r.value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_LE(glm::length(r.insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(r.onUnitSphere()), 1.0f, 1e-5f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

// The first and last points stay even when they coincide, which is why identical points leave two.
// In the closed loop the ends share a place, so distance is measured to that point: (2,2) is about
// 2.8 away and splits the loop, then (2,0) is 1.4 from the line to (2,2) and stays.
TEST(SimplifyTest, Cases) {
    using P = std::vector<Vector2>;
    struct Case {
        const char* name;
        P in;
        float tolerance;
        P want;
    } cases[] = {
        {"empty", {}, 0.1f, {}},
        {"one point", {{1, 1}}, 0.1f, {{1, 1}}},
        {"two points", {{0, 0}, {1, 0}}, 0.1f, {{0, 0}, {1, 0}}},
        {"collinear middle goes", {{0, 0}, {1, 0.01f}, {2, 0}}, 0.1f, {{0, 0}, {2, 0}}},
        {"corner stays", {{0, 0}, {1, 1}, {2, 0}}, 0.1f, {{0, 0}, {1, 1}, {2, 0}}},
        {"duplicates collapse", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 0}}, 0.01f, {{0, 0}, {2, 0}}},
        {"closed loop keeps far point",
         {{0, 0}, {2, 0}, {2, 2}, {0, 0}},
         0.1f,
         {{0, 0}, {2, 0}, {2, 2}, {0, 0}}},
        {"all identical", {{3, 3}, {3, 3}, {3, 3}}, 0.1f, {{3, 3}, {3, 3}}},
    };
    for (auto& c : cases) EXPECT_EQ(Simplify(c.in, c.tolerance), c.want) << c.name;
}

TEST(SimplifyTest, LongNoisyStrokeNeedsNoRecursion) {
    std::vector<Vector2> pts;
    // The points alternate between y 0 and y 1, so each lies about 1 off the line through its
    // neighbours. That is over 0.5, which keeps all 3000, and under 2.0, which leaves just the two
    // ends.
    for (int i = 0; i < 3000; ++i) pts.push_back({static_cast<float>(i), (i % 2) ? 1.0f : 0.0f});
    auto out = Simplify(pts, 0.5f);
    EXPECT_EQ(out.size(), pts.size()) << "every zigzag point is farther than the tolerance";
    EXPECT_EQ(Simplify(pts, 2.0f).size(), 2u);
}

TEST(ColorHsvTest, RoundTripsAndKnownValues) {
    Hsv red = RgbToHsv(Colors::Red);
    EXPECT_FLOAT_EQ(red.h, 0);
    EXPECT_FLOAT_EQ(red.s, 1);
    EXPECT_FLOAT_EQ(red.v, 1);
    // Hue is a fraction of a full turn, not degrees: blue at 240 of 360 is 2/3.
    EXPECT_NEAR(RgbToHsv(Colors::Blue).h, 2.0f / 3, 1e-6);
    EXPECT_FLOAT_EQ(RgbToHsv({0.5f, 0.5f, 0.5f, 1}).s, 0);
    Color c{0.2f, 0.7f, 0.4f, 1};
    // Hsv carries no alpha, so the caller supplies it: c's alpha of 1 is gone and the 0.5 given
    // here comes back.
    Color back = HsvToRgb(RgbToHsv(c), 0.5f);
    EXPECT_NEAR(glm::length(Vector3(back) - Vector3(c)), 0, 1e-5);
    EXPECT_FLOAT_EQ(back.a, 0.5f);
    Color wrapped = HsvToRgb(1.0f + 1.0f / 3, 1, 1);  // hue wraps to green
    EXPECT_NEAR(glm::length(Vector3(wrapped) - Vector3(0, 1, 0)), 0, 1e-5);
}

}  // namespace
}  // namespace ws
