/*
 * Checks ear clipping for a second triangulator, by exact index order and, where a row gives one,
 * by total area. The rows cover clockwise outlines with reflex or blocked corners, ranges inside a
 * longer buffer and input that yields nothing. A separate test fixes how the two predicates treat
 * borders and straight corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "laser/parts/wood_cnc_triangle.h"

namespace ws {
namespace {

float TriangleArea(const std::vector<Vector3>& v, const std::vector<int>& t, size_t i) {
    Vector3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])],
            c = v[static_cast<size_t>(t[i + 2])];
    // The absolute value hides the winding, so the area check alone would accept a flipped
    // triangle; the exact index lists catch that.
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

TEST(WoodCNCTriangleTest, ClipsEarsInTheOrderTheWalkFindsThem) {
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        int begin, end;
        std::vector<int> triangles;
        float area;
    } cases[] = {
        {"clockwise square", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 0, 4, {0, 1, 2, 0, 2, 3}, 1},
        // Notched square starting on the notch: the first corner is reflex and is passed over.
        {"notch first",
         {{0, 2, 0}, {1, 1, 0}, {2, 2, 0}, {2, 0, 0}, {0, 0, 0}},
         0,
         5,
         {1, 2, 3, 1, 3, 4, 1, 4, 0},
         3},
        // The first corner is convex but holds (1, 3); (1, 3) on an edge does not stop an ear.
        {"vertex inside the first corner",
         {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}, {1, 3, 0}},
         0,
         5,
         {1, 2, 3, 1, 3, 4, 1, 4, 0},
         10},
        {"range of three", {{9, 9, 0}, {0, 0, 0}, {5, 5, 0}, {1, 0, 0}}, 1, 4, {1, 2, 3}, 0},
        {"range of two", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 1, 3, {}, 0},
        {"counter-clockwise square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0, 4, {}, 0},
    };
    // In the third row (1, 3) lies on the edge from (0, 4) to (4, 0), so 1, 2, 3 is clipped with
    // area 8. The next triangle, 1, 3, 4, is straight and has area 0, and 1, 4, 0 adds 2, which
    // makes 10.
    for (const Case& c : cases) {
        std::vector<int> triangles;
        WoodCNCTriangle::Triangulate(c.vertices, c.begin, c.end, triangles);
        EXPECT_EQ(triangles, c.triangles) << c.name;
        // An area of 0 marks a row whose area is not checked: the range of three really covers
        // 2.5.
        if (c.area == 0) continue;
        float area = 0;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) area += TriangleArea(c.vertices, triangles, i);
        EXPECT_FLOAT_EQ(area, c.area) << c.name << ": the ears tile the outline";
    }
}

TEST(WoodCNCTriangleTest, TrianglePredicatesTreatBordersAsOutsideAndStraightAsClockwise) {
    const Vector2 a(0, 0), b(0, 2), c(2, 0);  // clockwise
    EXPECT_TRUE(WoodCNCTriangle::TriangleIsClockwise(a, b, c));
    EXPECT_FALSE(WoodCNCTriangle::TriangleIsClockwise(a, c, b));
    // Straight corners count as clockwise, in line with the zero-area triangle that the walk emits
    // in the test above.
    EXPECT_TRUE(WoodCNCTriangle::TriangleIsClockwise(a, {1, 1}, {2, 2}));
    EXPECT_TRUE(WoodCNCTriangle::TriangleContainsPoint(a, b, c, {0.5f, 0.5f}));
    EXPECT_FALSE(WoodCNCTriangle::TriangleContainsPoint(a, b, c, {1, 1})) << "on the long edge";
    EXPECT_FALSE(WoodCNCTriangle::TriangleContainsPoint(a, b, c, a)) << "a corner";
}

}  // namespace
}  // namespace ws
