/*
 * Checks ear clipping by exact index order as well as by area, since the order shows which corner
 * the walk clipped first. Triangulate appends index triples for the vertices from begin up to but
 * not including end. It expects them clockwise: a counter-clockwise run of four yields nothing.
 * Small helpers build flat polygons from 2D points and add up the signed area of the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/polygon/triangle.h"

namespace ws {
namespace {

using Triangle::Triangulate;

std::vector<Vector3> Polygon(std::initializer_list<Vector2> points) {
    std::vector<Vector3> out;
    for (Vector2 p : points) out.push_back({p.x, p.y, 0});
    return out;
}

// Sum of the emitted triangles' areas, each taken clockwise-positive.
float ClockwiseArea(const std::vector<Vector3>& v, const std::vector<int>& t) {
    float sum = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])],
                c = v[static_cast<size_t>(t[i + 2])];
        // The cross product is negative for clockwise corners, hence the subtraction: (0, 0), (0,
        // 1), (1, 1) gives -1 and adds 0.5. A counter-clockwise triangle would lower the sum.
        sum -= ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

TEST(TriangleTest, EarClippingOrderAndWinding) {
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        int begin, end;
        std::vector<int> triangles;
    } cases[] = {
        {"clockwise square", Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 0, 4, {0, 1, 2, 0, 2, 3}},
        {"counter-clockwise square", Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 0, 4, {}},
        // Three points are a triangle whatever their winding.
        {"triangle", Polygon({{0, 0}, {1, 0}, {0, 1}}), 0, 3, {0, 1, 2}},
        {"two points", Polygon({{0, 0}, {1, 0}}), 0, 2, {}},
        // A run inside a longer buffer gets absolute indices.
        {"offset run", Polygon({{9, 9}, {9, 9}, {0, 0}, {0, 1}, {1, 1}, {1, 0}}), 2, 6, {2, 3, 4, 2, 4, 5}},
        // The first corner has a vertex inside its triangle, so the walk moves on before clipping.
        {"arrow", Polygon({{0, 0}, {1, 3}, {2, 0}, {1, 1}}), 0, 4, {1, 2, 3, 1, 3, 0}},
    };
    // In the arrow, (1, 1) lies inside triangle 0, 1, 2, so 1, 2, 3 is clipped first. That removes
    // vertex 2 and leaves 1, 3, 0.
    for (const Case& c : cases) {
        // The 7 stands for indices already in the buffer: Triangulate has to append after it and
        // not clear it.
        std::vector<int> out = {7};
        Triangulate(c.vertices, c.begin, c.end, out);
        std::vector<int> expected = {7};
        expected.insert(expected.end(), c.triangles.begin(), c.triangles.end());
        EXPECT_EQ(out, expected) << c.name;
    }
}

TEST(TriangleTest, ConcavePolygonIsFilledExactly) {
    // A clockwise L of area 3.
    std::vector<Vector3> v = Polygon({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
    std::vector<int> t;
    Triangulate(v, 0, 6, t);
    // Six corners make 6 - 2 = 4 triangles, which is 12 indices.
    EXPECT_EQ(t.size(), 12u);
    EXPECT_FLOAT_EQ(ClockwiseArea(v, t), 3);
    std::vector<uint32_t> u;
    Triangulate(v, 0, 6, u);
    EXPECT_EQ(std::vector<int>(u.begin(), u.end()), t);
}

TEST(TriangleTest, PointTests) {
    const Vector2 a{0, 0}, b{2, 0}, c{0, 2};
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {{{0.5f, 0.5f}, true}, {{1, 0}, false}, {{1, 1}, false}, {{0, 0}, false}, {{3, 3}, false}};
    // The test is strict: (1, 0) and (1, 1) on the edges and the corner (0, 0) all count as
    // outside.
    for (const Case& k : cases) {
        EXPECT_EQ(Triangle::TriangleContainsPoint(a, b, c, k.p), k.inside) << k.p.x << "," << k.p.y;
        EXPECT_EQ(Triangle::TriangleContainsPoint(a, c, b, k.p), k.inside) << "either winding";
    }
    EXPECT_FALSE(Triangle::TriangleIsClockwise(a, b, c));
    EXPECT_TRUE(Triangle::TriangleIsClockwise(a, c, b));
    // Three points on one line have a cross product of 0 and count as clockwise.
    EXPECT_TRUE(Triangle::TriangleIsClockwise(a, b, {4, 0}));
}

}  // namespace
}  // namespace ws
