#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

// The log placed off its local origin, as a scene may place it: the mesh on its filter follows
// every profile change and keeps the blank's true size.
TEST(TurningMeshComponentTest, FollowsTheProfileOfALogOffItsOrigin) {
    ManualClock clock;
    World world(&clock);
    GameObject& log = world.CreateGameObject("Log");
    log.transform().SetLocalPosition({0.3f, 0.25f, 0});
    auto& wood = log.AddComponent<WoodShapeController>();
    wood.Configure(2, 0.5f, 16);
    auto& builder = log.AddComponent<TurningMeshBuilder>();
    builder.Initiate();
    wood.InitOrResetState();
    world.Tick();

    auto* filter = log.GetComponent<MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    EXPECT_EQ(filter->mesh, builder.mesh);
    const Mesh& mesh = *filter->mesh;
    const size_t m = wood.Edge().size();
    ASSERT_GE(m, 2u);
    EXPECT_EQ(mesh.positions.size(), m * 17 + 2 * 18);
    float maxRadius = 0, minX = 1e9f, maxX = -1e9f;
    for (const Vector3& p : mesh.positions) {
        maxRadius = std::max(maxRadius, std::hypot(p.y, p.z));
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(maxRadius, 0.5f, 1e-4f);
    EXPECT_NEAR(minX, -1, 1e-4f);
    EXPECT_NEAR(maxX, 1, 1e-4f);

    // Writing the edge (a restored or loaded shape) rebuilds the mesh too.
    wood.SetEdge(std::vector<Vector2>{{-0.7f, 0.1f - 0.25f}, {1.3f, 0.2f - 0.25f}});
    world.Tick();
    EXPECT_EQ(mesh.positions.size(), 2u * 17 + 2 * 18);
    EXPECT_NEAR(std::hypot(mesh.positions[17].y, mesh.positions[17].z), 0.2f, 1e-5f);
}

// A frame of many cuts, as a drag over a board makes, turns the mesh once at its end; a frame
// without a change does not turn it at all.
TEST(TurningMeshComponentTest, SeveralCutsInAFrameRebuildTheMeshOnce) {
    ManualClock clock;
    World world(&clock);
    GameObject& log = world.CreateGameObject("Log");
    auto& wood = log.AddComponent<WoodShapeController>();
    wood.Configure(2, 0.5f, 16);
    auto& builder = log.AddComponent<TurningMeshBuilder>();
    builder.Initiate();
    wood.InitOrResetState();
    world.Tick();
    ASSERT_EQ(builder.rebuildCount(), 1);

    for (float x : {-0.6f, -0.2f, 0.2f, 0.6f}) {
        ClipResult result = wood.Clip(ClipperExtension::ToPolygon(
            std::vector<Vector2>{{x - 0.05f, -1}, {x + 0.05f, -1}, {x + 0.05f, -0.4f}, {x - 0.05f, -0.4f}},
            false, false));
        ASSERT_TRUE(result.changed);
        wood.HandOver(result);
    }
    EXPECT_EQ(builder.rebuildCount(), 1) << "nothing is rebuilt inside the frame";
    world.Tick();
    EXPECT_EQ(builder.rebuildCount(), 2);
    // The mesh is the last cut's: four notches add their corners to the blank's ring count.
    const size_t m = wood.Edge().size();
    EXPECT_EQ(builder.mesh->positions.size(), m * 17 + 2 * 18);
    world.Tick();
    EXPECT_EQ(builder.rebuildCount(), 2);
}

}  // namespace
}  // namespace ws
