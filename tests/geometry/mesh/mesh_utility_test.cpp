#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/mesh/mesh_utility.h"
#include "geometry/polygon/clipper_extension.h"

namespace ws {
namespace {

TEST(MeshUtilityTest, RibbonTextureRunsAWholeNumberOfTimesRoundTheLoop) {
    struct Case {
        std::vector<Vector2> points;
        float totalLength;
        std::vector<float> cornerU;
    } cases[] = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, {0, 1, 2, 3, 4}},  // side 1: L = 4
        {{{0, 0}, {0.625f, 0}, {0.625f, 0.625f}, {0, 0.625f}},
         2,
         {0, 0.5f, 1, 1.5f, 2}},                               // L = 2.5, halves to even
        {{{0, 0}, {0.1f, 0}, {0.1f, 0.1f}}, 0, {0, 0, 0, 0}},  // shorter than 0.5
    };
    for (const Case& c : cases) {
        Mesh mesh;
        float total = -1;
        MeshUtility::CreateLineMeshFromPoints(mesh, c.points, 0.2f, total);
        const size_t n = c.points.size();
        EXPECT_EQ(total, c.totalLength);
        ASSERT_EQ(mesh.positions.size(), 2 * n + 2);
        ASSERT_EQ(mesh.indices.size(), 6 * n);
        for (size_t i = 0; i <= n; ++i) {
            EXPECT_NEAR(mesh.uv[0][2 * i].x, c.cornerU[i], 1e-5f) << i;
            EXPECT_EQ(mesh.uv[0][2 * i + 1].x, mesh.uv[0][2 * i].x);
            EXPECT_EQ(mesh.uv[0][2 * i].y, 0.0f);
            EXPECT_EQ(mesh.uv[0][2 * i + 1].y, 1.0f);
        }
        EXPECT_EQ(mesh.positions[2 * n], mesh.positions[0]);
        EXPECT_EQ(mesh.positions[2 * n + 1], mesh.positions[1]);
    }
}

TEST(MeshUtilityTest, RibbonMitersCornersAndFacesTheCamera) {
    // Counter-clockwise square of side 2: the ribbon straddles the outline, miters at 45 degrees.
    Mesh mesh;
    float total = 0;
    MeshUtility::CreateLineMeshFromPoints(mesh, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0.2f, total);
    const float half = 0.1f;
    // Right of the travel direction, which is outside a counter-clockwise loop.
    EXPECT_NEAR(mesh.positions[0].x, -1 - half, 1e-5f);
    EXPECT_NEAR(mesh.positions[0].y, -1 - half, 1e-5f);
    EXPECT_NEAR(mesh.positions[1].x, -1 + half, 1e-5f);
    EXPECT_NEAR(mesh.positions[1].y, -1 + half, 1e-5f);
    Mesh faces = mesh;
    faces.RecalculateNormals();
    // Front faces wind clockwise as a camera looking along +z sees them.
    for (const Vector3& n : faces.normals) EXPECT_LT(n.z, 0);
}

TEST(MeshUtilityTest, DegenerateLinesStayFinite) {
    const std::vector<std::vector<Vector2>> lines = {
        {{0, 0}, {1, 0}},                  // there and straight back
        {{0, 0}, {0, 0}, {1, 0}, {1, 1}},  // a repeated point
        {{2, 2}, {2, 2}, {2, 2}},          // no length at all
    };
    for (const auto& line : lines) {
        Mesh mesh;
        float total = -1;
        MeshUtility::CreateLineMeshFromPoints(mesh, line, 0.3f, total);
        EXPECT_TRUE(std::isfinite(total));
        for (const Vector3& p : mesh.positions)
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << line.size();
        for (const Vector2& uv : mesh.uv[0]) ASSERT_TRUE(std::isfinite(uv.x));
    }
    Mesh mesh;
    float total = -1;
    MeshUtility::CreateLineMeshFromPoints(mesh, {{1, 1}}, 0.3f, total);
    EXPECT_TRUE(mesh.positions.empty());
    EXPECT_EQ(total, 0.0f);
}

TEST(MeshUtilityTest, FlatSurfaceFillsEachOutlineAndMapsTheSizeOntoTheTexture) {
    // Two counter-clockwise outlines, as the clipping library returns them: a 2 x 1 board around
    // the origin and a small square beside it.
    ClipperLib::Paths polygons = {
        ClipperExtension::ToPolygon(std::vector<Vector2>{{-1, -0.5f}, {1, -0.5f}, {1, 0.5f}, {-1, 0.5f}},
                                    false, false),
        ClipperExtension::ToPolygon(std::vector<Vector2>{{2, 0}, {3, 0}, {3, 1}, {2, 1}}, false, false),
    };
    std::shared_ptr<Mesh> mesh = MeshUtility::CreateMeshSurfaceFromPolygons(polygons, {2, 1});
    ASSERT_EQ(mesh->positions.size(), 8u);
    ASSERT_EQ(mesh->indices.size(), 12u) << "two triangles per outline";
    for (size_t t = 0; t < 6; ++t) EXPECT_LT(mesh->indices[t], 4u) << "each outline indexes its own vertices";
    for (size_t t = 6; t < 12; ++t) EXPECT_GE(mesh->indices[t], 4u);
    // Reversed order: the first vertex is the outline's last point.
    EXPECT_EQ(mesh->positions[0], Vector3(-1, 0.5f, 0));
    EXPECT_EQ(mesh->uv[0][0], Vector2(0, 1));
    EXPECT_EQ(mesh->uv[0][2], Vector2(1, 0));
    EXPECT_EQ(mesh->uv[0][4], Vector2(1.5f, 1.5f));
    for (const Vector3& n : mesh->normals) EXPECT_LT(n.z, -0.99f) << "faces a camera looking along +z";
}

}  // namespace
}  // namespace ws
