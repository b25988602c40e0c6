// The proxy the spray can aims at: a half-shell of the simplified profile, fattened outward.
#include <gtest/gtest.h>

#include <vector>

#include "engine/game_object.h"
#include "engine/physics/mesh_collider3d.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "woodturning/spray/spray_proxy_mesh.h"

namespace ws {
namespace {

// A stepped spindle: no point lies on the line through its neighbours, so simplifying keeps all 6.
const std::vector<Vector2> kSpindle = {{-5, 4}, {-4, 4}, {-2, 2}, {1, 2.5f}, {4, 4}, {5, 4}};

TEST(SprayProxyMesh, InflatesOutwardButKeepsTheAxisEnds) {
    const std::vector<Vector2> p = InflateRaycastEdge(kSpindle);
    ASSERT_EQ(p.size(), kSpindle.size());
    EXPECT_EQ(p.front(), kSpindle.front());
    EXPECT_EQ(p.back(), kSpindle.back());
    // Beside the ends the points stand on the end faces: they only go up.
    EXPECT_EQ(p[1], kSpindle[1] + Vector2(0, 0.35f));
    EXPECT_EQ(p[4], kSpindle[4] + Vector2(0, 0.35f));
    // Inside, 0.35 along the outward normal of the neighbours' chord.
    for (size_t i : {size_t(2), size_t(3)}) {
        const Vector2 d = glm::normalize(kSpindle[i + 1] - kSpindle[i - 1]);
        const Vector2 moved = p[i] - kSpindle[i];
        EXPECT_NEAR(glm::length(moved), 0.35f, 1e-5f);
        EXPECT_NEAR(glm::dot(moved, d), 0, 1e-5f);
        EXPECT_GT(moved.y, 0) << "point " << i << " moved into the wood";
    }
}

TEST(SprayProxyMesh, HalfATurnOfRingsAndTwoFullEndDiscs) {
    RaycastProxyMesh mesh;
    ASSERT_TRUE(BuildMeshForRaycast(mesh, kSpindle, Vector2(0), 18));
    const size_t m = kSpindle.size();
    EXPECT_EQ(mesh.positions.size(), m * 10 + 2 * (1 + 18));
    EXPECT_EQ(mesh.indices.size() / 3, (m - 1) * 9 * 2 + 2 * 18);
    for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.positions.size());
    // The rings run from +z over +y to -z: the shell's open side is y < 0.
    for (size_t i = 0; i < m * 10; ++i) EXPECT_GE(mesh.positions[i].y, -1e-4f);
    // The fattened radius: ring 2 stands 2 + 0.35-ish away from the axis, not at the wood's 2.
    const Vector3 top = mesh.positions[2 * 10 + 9 / 2];
    EXPECT_GT(std::hypot(top.y, top.z), 2.3f);
}

TEST(SprayProxyMesh, AnEdgeOfOnePointLeavesTheMeshAlone) {
    RaycastProxyMesh mesh;
    ASSERT_TRUE(BuildMeshForRaycast(mesh, kSpindle, Vector2(0)));
    const RaycastProxyMesh before = mesh;
    for (const std::vector<Vector2>& edge : {std::vector<Vector2>{}, std::vector<Vector2>{{0, 1}}}) {
        EXPECT_FALSE(BuildMeshForRaycast(mesh, edge, Vector2(0)));
        EXPECT_EQ(mesh.positions, before.positions);
        EXPECT_EQ(mesh.indices, before.indices);
    }
}

// Stood up where the step puts it, the shell faces the camera at -z: a ray from there hits its
// front faces, on the fattened surface.
TEST(SprayProxyMesh, StoodUpItFacesTheCamera) {
    World world;
    GameObject& go = world.CreateGameObject("proxy");
    go.transform().SetPosition({0, -1, -6});
    go.transform().SetEulerAngles({0, -90, 90});
    auto& collider = go.AddComponent<MeshCollider3D>();
    RaycastProxyMesh mesh;
    ASSERT_TRUE(BuildMeshForRaycast(mesh, kSpindle, Vector2(0)));
    collider.SetMesh(mesh.positions, mesh.indices);
    for (float y : {-5.5f, -3.0f, -1.0f, 2.0f}) {
        SCOPED_TRACE(y);
        const auto hit = collider.Raycast(Ray{{0, y, -40}, {0, 0, 1}}, 1000);
        ASSERT_TRUE(hit.has_value());
        EXPECT_LT(hit->normal.z, -0.5f);
        EXPECT_LT(hit->point.z, -6 - 2);  // at least the thinnest radius in front of the axis
    }
}

}  // namespace
}  // namespace ws
