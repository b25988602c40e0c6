/*
 * Covers the bridge between float geometry and the integer paths of the clipping library. Floats
 * are scaled by a million on the way in and back on the way out, with options to close or reverse
 * the sequence. Further tests build rounded board outlines, run boolean clips and measure lines.
 * Bad input is expected to end in a clamped value, a dropped point, an empty result or a false
 * return, and several cases also count the warnings logged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/physics/path2d.h"
#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/math_extension.h"

namespace ws {
namespace {

using namespace ClipperExtension;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The largest magnitude a converted coordinate may have, in scaled integer units.
const auto kLimit = static_cast<ClipperLib::cInt>(kMaxCoordinate * float2int64);

TEST(ClipperExtensionTest, ToVector2iScalesInSinglePrecisionAndTruncatesTowardZero) {
    struct Case {
        Vector2 in;
        ClipperLib::cInt x, y;
    } cases[] = {
        {{0.1f, -0.1f}, 100000, -100000},
        // 1.5 in single precision, truncated on both sides.
        {{0.0000015f, -0.0000015f}, 1, -1},
        {{-2.5f, 7}, -2500000, 7000000},
        // What the library cannot take is stopped here rather than becoming undefined.
        {{kNaN, 1}, 0, 1000000},
        {{kInf, -kInf}, kLimit, -kLimit},
        {{3e20f, 0}, kLimit, 0},
    };
    // NaN becomes 0, while infinities and huge values stop at the limit with their sign kept.
    // Converting such floats to an integer directly would be undefined behaviour in C++.
    for (const Case& c : cases) {
        IntPoint p = ToVector2i(c.in);
        EXPECT_EQ(p.X, c.x) << c.in.x << ", " << c.in.y;
        EXPECT_EQ(p.Y, c.y) << c.in.x << ", " << c.in.y;
    }
    IntPoint p3 = ToVector2i(Vector3(0.25f, 0.5f, 9));
    EXPECT_EQ(p3.X, 250000);
    EXPECT_EQ(p3.Y, 500000);
}

TEST(ClipperExtensionTest, SequenceConversionsHonourClosedAndInverse) {
    const std::vector<Vector2> points = {{1, 0}, {2, 0}, {3, 1}};
    struct Case {
        bool closed, inverse;
        std::vector<float> xs;
    } cases[] = {
        {false, false, {1, 2, 3}},
        {false, true, {3, 2, 1}},
        {true, false, {1, 2, 3, 1}},
        {true, true, {3, 2, 1, 3}},
    };
    // Closing repeats the first point of the output order, not of the input: reversed and closed,
    // 1, 2, 3 becomes 3, 2, 1, 3.
    for (const Case& c : cases) {
        Path path = ToPolygon(points, c.closed, c.inverse);
        ASSERT_EQ(path.size(), c.xs.size());
        for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(path[i].X, static_cast<int>(c.xs[i] * 1000000));
        // And back: the path of 1, 2, 3 read with the same flags.
        std::vector<Vector2> back = ToVector2List(ToPolygon(points, false, false), c.closed, c.inverse);
        ASSERT_EQ(back.size(), c.xs.size());
        for (size_t i = 0; i < back.size(); ++i) EXPECT_FLOAT_EQ(back[i].x, c.xs[i]);
        std::vector<Vector3> back3 = ToVector3Array(ToPolygon(points, false, false), c.closed, c.inverse);
        ASSERT_EQ(back3.size(), c.xs.size());
        EXPECT_FLOAT_EQ(back3.back().x, c.xs.back());
        EXPECT_EQ(back3.back().z, 0);
    }
}

TEST(ClipperExtensionTest, ToPolygonLeavesOutPointsThatAreNotNumbers) {
    // The counter is shared by the whole process, so only the difference from this starting value
    // means anything.
    int warnings = Log::Count(LogLevel::Warning);
    Path path = ToPolygon(std::vector<Vector2>{{0, 0}, {kNaN, 1}, {1, 0}, {1, kInf}, {1, 1}}, true, false);
    // Two of the five points are dropped and closing adds one, which makes four. The closing point
    // must copy the first one kept, and both drops share a single warning.
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[1].X, 1000000);
    EXPECT_EQ(path[3].X, path[0].X);
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
}

TEST(ClipperExtensionTest, BoardOutlineIsARoundedCounterClockwiseRectangle) {
    // Each corner takes segments + 1 points, so 4 * 3 = 12. The radius is added outside the 2 x 1
    // size: arcs are centred on (±1, ±0.5), and the outline measures 3 x 2.
    std::vector<Vector2> v = GenerateBoardVertices(2, 1, 0.5f, 2);
    ASSERT_EQ(v.size(), 12u);
    // Offset of the middle arc point from its centre, about 0.354, so point 1 lies near (1.354,
    // 0.854).
    const float c45 = 0.5f * std::cos(45 * kDeg2Rad);
    struct Case {
        size_t index;
        Vector2 expected;
    } cases[] = {
        {0, {1.5f, 0.5f}},   {1, {1 + c45, 0.5f + c45}}, {2, {1, 1}},   {3, {-1, 1}},
        {5, {-1.5f, 0.5f}},  {6, {-1.5f, -0.5f}},        {8, {-1, -1}}, {9, {1, -1}},
        {11, {1.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(v[c.index].x, c.expected.x, 1e-6f) << c.index;
        EXPECT_NEAR(v[c.index].y, c.expected.y, 1e-6f) << c.index;
    }
    // A positive signed area means counter-clockwise.
    EXPECT_GT(path2d::SignedArea(v), 0);
    Path p = GenerateBoardPolygons(2, 1, 0.5f, 2);
    ASSERT_EQ(p.size(), 12u);
    EXPECT_EQ(p[0].X, 1500000);
}

TEST(ClipperExtensionTest, BoardOutlineOfNoSegmentsOrBadSizesIsSafe) {
    EXPECT_TRUE(GenerateBoardVertices(2, 1, 0.5f, -1).empty());
    EXPECT_TRUE(GenerateBoardVertices(kNaN, 1, 0.5f, 4).empty());
    // 0 segments would divide by zero: it is built as chamfered corners, every point a number.
    int warnings = Log::Count(LogLevel::Warning);
    // Zero is treated like one segment: two points per corner, eight in all, with a straight cut
    // from (1.5, 0.5) to (1, 1). A negative count gives no outline at all.
    std::vector<Vector2> v = GenerateBoardVertices(2, 1, 0.5f, 0);
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    ASSERT_EQ(v.size(), 8u);
    for (Vector2 p : v) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(v[0].x, 1.5f, 1e-6f);
    EXPECT_NEAR(v[1].y, 1.0f, 1e-6f);
}

TEST(ClipperExtensionTest, ExecuteTurnsWhatTheLibraryThrowsOnIntoARefusedClip) {
    const Path square = ToPolygon(std::vector<Vector2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, false, false);
    // Beyond the library's own range: it throws from AddPath.
    const ClipperLib::cInt far = std::numeric_limits<ClipperLib::cInt>::max() / 2 + 7;
    const Path broken = {{0, 0}, {far, 0}, {far, far}};
    // Filled beforehand, so the check below proves that a refused clip clears the output and
    // leaves no stale result for the caller.
    Paths out = {square};
    int warnings = Log::Count(LogLevel::Warning);
    EXPECT_FALSE(Execute(ClipperLib::ctDifference, square, broken, out, ClipperLib::pftNonZero,
                         ClipperLib::pftNonZero, "test"));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);

    // A clip with zero-length segments (a chisel that did not move for a frame) cuts normally.
    const Path repeated = ToPolygon(
        std::vector<Vector2>{{1, -1}, {1, -1}, {3, -1}, {3, 3}, {3, 3}, {1, 3}, {1, 3}}, false, false);
    ASSERT_TRUE(Execute(ClipperLib::ctDifference, square, repeated, out, ClipperLib::pftNonZero,
                        ClipperLib::pftNonZero, "test"));
    ASSERT_EQ(out.size(), 1u);
    // The clip covers x from 1 to 3 and takes half of the 2 x 2 square, leaving an area of 2. Both
    // axes are scaled by 1e6, so areas carry 1e12; abs makes the check independent of winding.
    EXPECT_NEAR(std::abs(ClipperLib::Area(out[0])) / 1e12, 2.0, 1e-9);
}

TEST(ClipperExtensionTest, IntLineMeasuresDistanceInItsOwnUnits) {
    IntLine ints(IntPoint(0, 0), IntPoint(4000000, 0));
    // Built from integer points, the line answers in scaled units; built from floats, it answers
    // in plain ones.
    EXPECT_FLOAT_EQ(ints.GetDistance(IntPoint(1000000, -3000000)), 3000000);
    EXPECT_EQ(ints.angle, 0);
    IntLine floats(Vector2(0, 0), Vector2(0, 2));
    // The point lies beyond the end at y = 2, so 1.5 is the distance to the infinite line; to the
    // segment it would be about 5.2.
    EXPECT_FLOAT_EQ(floats.GetDistance(Vector2(-1.5f, 7)), 1.5f);
    EXPECT_FLOAT_EQ(floats.angle, 90);
    float length = 0;
    // A vector this short counts as having no direction and gives zero rather than a unit vector
    // made of rounding noise.
    EXPECT_EQ(Normalize(Vector2(0.000005f, 0), length), Vector2(0));
    EXPECT_FLOAT_EQ(Normalize(Vector2(3, 4), length).x, 0.6f);
    EXPECT_FLOAT_EQ(length, 5);
}

}  // namespace
}  // namespace ws
