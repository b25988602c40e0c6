/*
 * Checks the outline a chisel piece sweeps along a straight motion, by its area, its simplicity
 * and its extremes. Each test gives a ChiselClipPolygon its base polygon first and then asks for
 * the sweep between two positions. The result is in Clipper's scaled integers, so it is converted
 * back to world units before being compared with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/polygon/clipper_extension.h"
#include "woodturning/chisel/chisel_clip_polygon.h"

namespace ws {
namespace {

// Both coordinates carry the scale, so the area carries its square. The sign is kept: a clockwise
// path gives a negative area and fails a comparison with a positive one.
double AreaOf(const ClipperLib::Path& path) {
    constexpr double kScale = ClipperExtension::float2int64;
    return ClipperLib::Area(path) / (kScale * kScale);
}

// The sweep must be a simple outline, or Clipper's non-zero fill cuts a different area.
bool Simple(const ClipperLib::Path& path) {
    // An outline that crosses itself comes back as several paths or with another area. Areas are
    // compared with their signs, in squared integer units, which is why the tolerance looks large.
    ClipperLib::Paths out;
    ClipperLib::SimplifyPolygon(path, out, ClipperLib::pftNonZero);
    return out.size() == 1 && std::abs(ClipperLib::Area(out[0]) - ClipperLib::Area(path)) < 1e6;
}

std::vector<Vector2> Reversed(std::vector<Vector2> v) {
    std::reverse(v.begin(), v.end());
    return v;
}

TEST(ChiselClipPolygonTest, SweepCoversThePieceAlongTheMotionWhicheverItsWinding) {
    const std::vector<Vector2> square = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const std::vector<Vector2> triangle = {{-0.5f, 0}, {0.5f, 0}, {0, 1}};
    // For the square moved by {1, 1}, the width across the motion is the diagonal, √2, and the
    // length is √2, so the area is 1 + 2 = 3. The triangle has area 0.5 and is 1 wide and 1 high,
    // giving 1.5 both ways.
    struct Case {
        std::string name;
        std::vector<Vector2> piece;
        Vector2 motion;
        double area;  // the piece plus its width across the motion times the motion's length
    } cases[] = {
        {"square right", square, {2, 0}, 3},
        {"square diagonal", square, {1, 1}, 3},
        {"square down", square, {0, -0.25f}, 1.25},
        {"clockwise square right", Reversed(square), {2, 0}, 3},
        {"clockwise square diagonal", Reversed(square), {-1, 1}, 3},
        {"triangle up", triangle, {0, 1}, 1.5},
        {"clockwise triangle sideways", Reversed(triangle), {1, 0}, 1.5},
    };
    for (const Case& c : cases) {
        ChiselClipPolygon piece;
        piece.SetBasePolygon(c.piece);
        // Holds for the clockwise inputs too, so SetBasePolygon has to turn them
        // counter-clockwise.
        EXPECT_GT(SignedArea2(piece.basePolygon), 0) << c.name;
        const ClipperLib::Path& sweep = piece.BuildClipPolygon({1, 2}, Vector2(1, 2) + c.motion);
        EXPECT_NEAR(AreaOf(sweep), c.area, 1e-4) << c.name;
        EXPECT_TRUE(Simple(sweep)) << c.name;
    }
}

TEST(ChiselClipPolygonTest, SweepRunsFromThePieceAtTheStartToThePieceAtTheEnd) {
    ChiselClipPolygon piece;
    // At the start the piece spans x -0.3 to 0.3 and y -4 to -3; at the end, x -0.26 to 0.34 and y
    // -3.98 to -2.98. The expected extremes take the outer value of each pair.
    piece.SetBasePolygon(std::vector<Vector2>{{-0.3f, -1}, {0.3f, -1}, {0.3f, 0}, {-0.3f, 0}});
    const ClipperLib::Path& sweep = piece.BuildClipPolygon({0, -3}, {0.04f, -2.98f});
    std::vector<Vector2> points = ClipperExtension::ToVector2List(sweep, false, false);
    auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
    auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.y < b.y; });
    EXPECT_NEAR(minX->x, -0.3f, 1e-5f);
    EXPECT_NEAR(maxX->x, 0.34f, 1e-5f);
    EXPECT_NEAR(minY->y, -4, 1e-5f);
    EXPECT_NEAR(maxY->y, -2.98f, 1e-5f);
}

TEST(ChiselClipPolygonTest, PieceOfFewerThanThreePointsSweepsNothing) {
    ChiselClipPolygon piece;
    piece.SetBasePolygon(std::vector<Vector2>{{0, 0}, {1, 0}});
    EXPECT_TRUE(piece.BuildClipPolygon({0, 0}, {1, 1}).empty());
}

}  // namespace
}  // namespace ws
