/*
 * Checks the strip mesh built from a line's points: its vertex and index counts, its width and its
 * texture coordinates. One Mesh is reused for all three builds, so each BuildMesh has to replace
 * the earlier contents.
 */
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/world.h"

namespace ws {
namespace {

TEST(LineRendererTest, StripFollowsThePointsWithWidthAndTexture) {
    ManualClock clock;
    World world(&clock);
    auto& line = world.CreateGameObject("line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    line.startWidth = line.endWidth = 0.5f;
    line.alignment = LineAlignment::TransformZ;
    Mesh mesh;
    line.BuildMesh(mesh, {0, 0, 1});
    // Two vertices for each of three points, and two triangles for each of two segments, which
    // gives 12 indices.
    ASSERT_EQ(mesh.vertexCount(), 6);
    EXPECT_EQ(mesh.indices.size(), 12u);
    // Flat in the x-y plane, a quarter either side of the points.
    EXPECT_NEAR(std::abs(mesh.positions[0].y), 0.25f, 1e-6f);
    EXPECT_NEAR(mesh.positions[0].y, -mesh.positions[1].y, 1e-6f);
    EXPECT_FLOAT_EQ(mesh.uv[0][4].x, 1.0f);

    line.loop = true;
    line.textureMode = LineTextureMode::Tile;
    line.BuildMesh(mesh, {0, 0, 1});
    EXPECT_EQ(mesh.vertexCount(), 8) << "a loop closes back to the first point";
    // Vertex 6 starts the closing pair: 0 to 4 and back again is 8 units.
    EXPECT_FLOAT_EQ(mesh.uv[0][6].x, 8.0f) << "tiled u counts units along the line";

    line.SetPositions({{1, 1, 1}});
    line.BuildMesh(mesh, {0, 0, 1});
    EXPECT_EQ(mesh.vertexCount(), 0) << "one point is no line";
}

}  // namespace
}  // namespace ws
