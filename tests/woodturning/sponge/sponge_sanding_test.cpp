// The sanding algorithm on small hand-made profiles: how a run is rounded, which run a pass
// takes and what it writes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "woodturning/sponge/sponge.h"

namespace ws {
namespace {

using Points = std::vector<Vector2>;

void ExpectPointsNear(const Points& actual, const Points& expected, const std::string& label) {
    ASSERT_EQ(actual.size(), expected.size()) << label;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << label << " point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << label << " point " << i;
    }
}

// The quadratic arc from e over c to g at quarters, as four segments give it.
Points Arc(Vector2 e, Vector2 c, Vector2 g) {
    Points out;
    for (float u : {0.25f, 0.5f, 0.75f})
        out.push_back((1 - u) * (1 - u) * e + 2 * u * (1 - u) * c + u * u * g);
    return out;
}

Points Join(std::initializer_list<Points> parts) {
    Points out;
    for (const Points& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct SegmentCase {
    const char* name;
    Points run;
    bool includeFirst, includeLast;
    Points expected;
};

TEST(SpongeSegment, RoundsEachCornerByTheTable) {
    const Vector2 c(1, 0);
    const std::vector<SegmentCase> cases = {
        // Long sides: the arc runs from smoothTolerance before the corner to smoothTolerance after.
        {"long sides, both ends kept",
         {{0, 0}, c, {1, 1}},
         true,
         true,
         Join({{{0, 0}, {0.97f, 0}}, Arc({0.97f, 0}, c, {1, 0.03f}), {{1, 0.03f}, {1, 1}}})},
        {"long sides, no end kept",
         {{0, 0}, c, {1, 1}},
         false,
         false,
         Join({{{0.97f, 0}}, Arc({0.97f, 0}, c, {1, 0.03f}), {{1, 0.03f}}})},
        // A previous side of 0.1 fails the quarter test (0.025 < 0.03) and is cut at its middle;
        // the next side of 0.1 passes the half test (0.05 > 0.03).
        {"previous side on the quarter rule",
         {{0.9f, 0}, c, {1, 0.1f}},
         false,
         true,
         Join({{{0.95f, 0}}, Arc({0.95f, 0}, c, {1, 0.03f}), {{1, 0.03f}, {1, 0.1f}}})},
        // A next side of 0.05 ends the arc at its midpoint, which is not added: the next corner
        // (here the run's last point) follows straight on.
        {"short next side",
         {{0, 0}, c, {1, 0.05f}},
         true,
         true,
         Join({{{0, 0}, {0.97f, 0}}, Arc({0.97f, 0}, c, {1, 0.025f}), {{1, 0.05f}}})},
        // Two corners share a middle side of 0.2: each rounds its own end of it.
        {"two corners",
         {{0, 0}, c, {1, 0.2f}, {2, 0.2f}},
         false,
         false,
         Join({{{0.97f, 0}},
               Arc({0.97f, 0}, c, {1, 0.03f}),
               {{1, 0.03f}, {1, 0.17f}},
               Arc({1, 0.17f}, {1, 0.2f}, {1.03f, 0.2f}),
               {{1.03f, 0.2f}}})},
        // Simplified down to its two ends: no corner, only the ends the caller asked for.
        {"flat run, both ends", {{0, 0}, {0.5f, 0.005f}, {1, 0}}, true, true, {{0, 0}, {1, 0}}},
        {"flat run, first end", {{0, 0}, {0.5f, 0.005f}, {1, 0}}, true, false, {{0, 0}}},
        {"flat run, no end", {{0, 0}, {0.5f, 0.005f}, {1, 0}}, false, false, {}},
    };
    for (const SegmentCase& tc : cases) {
        Points run = tc.run;
        Sponge::SpongeSegment(run, tc.includeFirst, tc.includeLast, SandingSettings{});
        ExpectPointsNear(run, tc.expected, tc.name);
    }
}

// An edge with its two axis caps, radii upwards.
Points Polyline(const Points& edge) {
    Points out{{edge.front().x, 0}};
    out.insert(out.end(), edge.begin(), edge.end());
    out.push_back({edge.back().x, 0});
    return out;
}

BoundingBox Box(Vector2 a, Vector2 b) {
    BoundingBox box;
    box.SetPoints(a, b, 0);
    return box;
}

size_t CountOf(const Points& points, Vector2 p) {
    return static_cast<size_t>(
        std::count_if(points.begin(), points.end(), [p](Vector2 q) { return glm::length(q - p) < 1e-6f; }));
}

TEST(SandingPass, RoundsOnlyTheFirstRunInside) {
    // Two ridges at r = 1.2 inside the box, a dip between them outside it.
    const Points edge = {{0, 1}, {0.5f, 1}, {1, 1.2f}, {1.5f, 1}, {2, 1.2f}, {2.5f, 1}, {3, 1}};
    Points points = Polyline(edge);
    Points written;
    const SandingPassResult result =
        Sponge::SandingPass(points, Box({0, 1.1f}, {3, 1.3f}), SandingSettings{}, written);
    ASSERT_TRUE(result.hit);
    ASSERT_TRUE(result.replaced);

    // The first ridge becomes: 0.1 back along each side, the rounded corner between.
    const Vector2 ridge(1, 1.2f);
    const Vector2 in = ridge + 0.1f * glm::normalize(Vector2(0.5f, 1) - ridge);
    const Vector2 out = ridge + 0.1f * glm::normalize(Vector2(1.5f, 1) - ridge);
    Points run = {in, ridge, out};
    Sponge::SpongeSegment(run, true, true, SandingSettings{});
    const Points expected =
        Join({{{0, 0}, {0, 1}, {0.5f, 1}}, run, {{1.5f, 1}, {2, 1.2f}, {2.5f, 1}, {3, 1}, {3, 0}}});
    ExpectPointsNear(points, expected, "polyline");
    EXPECT_EQ(CountOf(points, ridge), 0u) << "the first ridge is rounded away";
    EXPECT_EQ(CountOf(points, {2, 1.2f}), 1u) << "the second waits for the next pass";
    ExpectPointsNear(written, Points(expected.begin() + 1, expected.end() - 1), "edge");
}

TEST(SandingPass, AShortOutsideSideStartsAndEndsTheRunOnItsPoint) {
    // The ridge's neighbours lie 0.07 from it: the run starts and ends on them, and they stay once.
    const Vector2 before(0.95f, 1.15f), ridge(1, 1.2f), after(1.05f, 1.15f);
    Points points = Polyline({{0, 1}, before, ridge, after, {2, 1}});
    Points written;
    Sponge::SandingPass(points, Box({0, 1.17f}, {3, 1.3f}), SandingSettings{}, written);
    Points run = {before, ridge, after};
    Sponge::SpongeSegment(run, false, false, SandingSettings{});
    ExpectPointsNear(points, Join({{{0, 0}, {0, 1}, before}, run, {after, {2, 1}, {2, 0}}}), "polyline");
    EXPECT_EQ(CountOf(written, before), 1u);
    EXPECT_EQ(CountOf(written, after), 1u);
}

TEST(SandingPass, WriteBackDropsCapsAndRepeatedPoints) {
    // An edge that starts on the axis and repeats a point before the run.
    Points points = Polyline({{0, 0}, {0, 1}, {0, 1}, {0.5f, 1}, {1, 1.2f}, {1.5f, 1}, {2, 1}});
    Points written;
    ASSERT_TRUE(
        Sponge::SandingPass(points, Box({0.8f, 1.1f}, {1.2f, 1.3f}), SandingSettings{}, written).replaced);
    ASSERT_FALSE(written.empty());
    EXPECT_NE(written.front(), Vector2(0, 0)) << "the axis point at the start is dropped";
    EXPECT_EQ(written.front(), Vector2(0, 1));
    EXPECT_EQ(CountOf(written, {0, 1}), 1u);
    EXPECT_EQ(written.back(), Vector2(2, 1)) << "the axis cap at the end is dropped";
    for (size_t i = 1; i < written.size(); ++i) EXPECT_NE(written[i], written[i - 1]) << i;
}

struct UntouchedCase {
    const char* name;
    BoundingBox bound;
    bool hit;
};

TEST(SandingPass, LeavesThePolylineAloneWithoutAClosedRun) {
    const Points original = Polyline({{0, 1}, {0.5f, 1}, {1, 1.2f}, {1.5f, 1}, {2, 1}});
    const std::vector<UntouchedCase> cases = {
        {"nothing inside", Box({5, 5}, {6, 6}), false},
        // The run reaches the end cap: it is still open when the polyline ends.
        {"run open at the end", Box({1.8f, -0.1f}, {2.2f, 1.3f}), true},
        // A point on the border is outside.
        {"ridge on the border", Box({0.8f, 1.2f}, {1.2f, 1.3f}), false},
    };
    for (const UntouchedCase& tc : cases) {
        Points points = original;
        Points written = {{9, 9}};
        const SandingPassResult result = Sponge::SandingPass(points, tc.bound, SandingSettings{}, written);
        EXPECT_EQ(result.hit, tc.hit) << tc.name;
        EXPECT_FALSE(result.replaced) << tc.name;
        EXPECT_EQ(points, original) << tc.name;
        EXPECT_EQ(written, (Points{{9, 9}})) << tc.name << ": no edge written";
    }
}

}  // namespace
}  // namespace ws
