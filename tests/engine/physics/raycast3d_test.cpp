/*
 * Casts rays at triangle meshes and at planes and checks the hits against values worked out by
 * hand. Quad and Cube build meshes with known winding and uvs, Make hands them to a collider in a
 * fresh world, and the tests then move, mirror, replace or spoil the mesh between casts. A
 * triangle's front is the side from which its corners run clockwise, and the mesh and plane tests
 * both rely on that convention.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log.h"
#include "engine/physics/mesh_collider3d.h"
#include "engine/physics/plane.h"
#include "engine/world.h"

namespace ws {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Holds the three arrays in the order SetMesh takes them.
struct Mesh {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
    std::vector<Vector2> uvs;
};

// The unit quad on z = 0, facing a camera at -z; uv = (x, y).
Mesh Quad() {
    // Triangle 0, 3, 2 runs (0,0), (0,1), (1,1), which is clockwise for a viewer at -z looking
    // along +z with x to the right.
    return {
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 3, 2, 0, 2, 1}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
}

// A unit cube about the origin, four corners per face so each face has its own 0..1 uvs; faces
// wound clockwise seen from outside. Face order: +x, -x, +y, -y, +z, -z.
Mesh Cube() {
    Mesh m;
    const Vector3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vector3 n : normals) {
        // v is the face's up axis. The y faces need another one, because the cross product of n
        // with a parallel axis would be zero.
        Vector3 v = std::abs(n.y) > 0 ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
        Vector3 u = glm::cross(n, v);
        // Taken before the corners are pushed, so it is the index of this face's first corner.
        auto base = static_cast<uint32_t>(m.positions.size());
        for (Vector2 st : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            m.positions.push_back(n * 0.5f + u * (st.x - 0.5f) + v * (st.y - 0.5f));
            m.uvs.push_back(st);
        }
        // Same pattern as the quad. Each face adds two triangles, so face k owns triangles 2k and
        // 2k + 1, and a triangle index halved gives the face.
        for (uint32_t i : {0u, 3u, 2u, 0u, 2u, 1u}) m.indices.push_back(base + i);
    }
    return m;
}

struct Raycast3DTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    // Callers pass a temporary mesh that is gone before the first cast, so the collider must not
    // depend on these arrays after SetMesh returns. The world owns the collider.
    MeshCollider3D& Make(const Mesh& m) {
        auto& c = world.CreateGameObject("mesh").AddComponent<MeshCollider3D>();
        c.SetMesh(m.positions, m.indices, m.uvs);
        return c;
    }
};

TEST_F(Raycast3DTest, QuadHitGivesPointNormalAndUv) {
    MeshCollider3D& quad = Make(Quad());
    auto hit = quad.Raycast({{0.25f, 0.75f, -5}, {0, 0, 1}}, 100);
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {0.25f, 0.75f, 0});
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_NEAR(hit->distance, 5, 1e-5f);
    EXPECT_NEAR(hit->textureCoord.x, 0.25f, 1e-5f);
    EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-5f);
    const Vector3& w = hit->barycentricCoordinate;
    EXPECT_NEAR(w.x + w.y + w.z, 1, 1e-5f);
    EXPECT_EQ(hit->collider, &quad);

    // From +z the same triangles run counter-clockwise, so they are hit only once hitBackFaces is
    // set.
    EXPECT_FALSE(quad.Raycast({{0.25f, 0.75f, 5}, {0, 0, -1}}, 100)) << "the back face";
    quad.hitBackFaces = true;
    EXPECT_TRUE(quad.Raycast({{0.25f, 0.75f, 5}, {0, 0, -1}}, 100));
    // The quad is 5 away, just past this reach.
    EXPECT_FALSE(quad.Raycast({{0.25f, 0.75f, -5}, {0, 0, 1}}, 4.9f)) << "beyond the reach";
    EXPECT_FALSE(quad.Raycast({{1.5f, 0.5f, -5}, {0, 0, 1}}, 100)) << "beside the quad";
    EXPECT_FALSE(quad.Raycast({{0.5f, 0.5f, -5}, {0, 0, 0}}, 100)) << "no direction";
    EXPECT_FALSE(quad.Raycast({{0.5f, 0.5f, -5}, {0, 0, 1}}, std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(Raycast3DTest, QuadFollowsItsTransform) {
    MeshCollider3D& quad = Make(Quad());
    quad.transform().SetPosition({10, 0, 0});
    quad.transform().SetLocalScale({2, 2, 1});
    // In the quad's own space the hit is at ((10.5 - 10) / 2, 1.5 / 2) = (0.25, 0.75), which is
    // also the expected uv.
    auto hit = quad.Raycast({{10.5f, 1.5f, -5}, {0, 0, 2}}, 100);
    ASSERT_TRUE(hit);
    ExpectNear(hit->point, {10.5f, 1.5f, 0});
    EXPECT_NEAR(hit->distance, 5, 1e-5f) << "world units, whatever the direction's length";
    EXPECT_NEAR(hit->textureCoord.x, 0.25f, 1e-5f);
    EXPECT_NEAR(hit->textureCoord.y, 0.75f, 1e-5f);

    // The quad now covers x from 8 to 10. One negative scale reverses the winding as seen in the
    // world, so front and back swap and the normal must flip as well.
    quad.transform().SetLocalScale({-2, 2, 1});  // mirrored: now it faces +z
    EXPECT_FALSE(quad.Raycast({{9.5f, 1.5f, -5}, {0, 0, 1}}, 100));
    auto back = quad.Raycast({{9.5f, 1.5f, 5}, {0, 0, -1}}, 100);
    ASSERT_TRUE(back);
    ExpectNear(back->normal, {0, 0, 1});
}

TEST_F(Raycast3DTest, CubeHitsTheNearFaceOfEachSide) {
    MeshCollider3D& cube = Make(Cube());
    struct Case {
        Ray ray;
        Vector3 point, normal;
        int face;
    } cases[] = {
        {{{0.1f, 0.2f, -5}, {0, 0, 1}}, {0.1f, 0.2f, -0.5f}, {0, 0, -1}, 5},
        {{{5, 0.2f, 0.1f}, {-1, 0, 0}}, {0.5f, 0.2f, 0.1f}, {1, 0, 0}, 0},
        {{{0, -5, 0}, {0, 1, 0}}, {0, -0.5f, 0}, {0, -1, 0}, 3},
        {{{3, 3, 0}, glm::normalize(Vector3(-1, -1, 0))}, {0.5f, 0.5f, 0}, {1, 0, 0}, -1},  // onto an edge
    };
    for (const Case& c : cases) {
        auto hit = cube.Raycast(c.ray, 100);
        ASSERT_TRUE(hit);
        ExpectNear(hit->point, c.point);
        // The diagonal ray lands on the edge shared by +x and +y, where either face is a right
        // answer, so only the point is checked.
        if (c.face < 0) continue;
        ExpectNear(hit->normal, c.normal);
        EXPECT_EQ(hit->triangleIndex / 2, c.face);
        // The uv lies on the face's own 0..1 square, and the weights rebuild the point.
        EXPECT_GE(hit->textureCoord.x, 0);
        EXPECT_LE(hit->textureCoord.x, 1);
        const auto& ix = cube.indices();
        const auto& pos = cube.positions();
        // The triangle index counts triangles, with three indices to each. Positions are in the
        // mesh's own space and match the world point here only because the cube has not been moved
        // yet.
        size_t t = static_cast<size_t>(hit->triangleIndex) * 3;
        const Vector3& w = hit->barycentricCoordinate;
        ExpectNear(pos[ix[t]] * w.x + pos[ix[t + 1]] * w.y + pos[ix[t + 2]] * w.z, c.point);
    }

    // Turned a quarter about y, the -z face looks down -x.
    cube.transform().SetEulerAngles({0, 90, 0});
    // The face is half a unit from the centre, so the distance is 5 - 0.5 = 4.5.
    auto hit = cube.Raycast({{-5, 0, 0}, {1, 0, 0}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->triangleIndex / 2, 5);
    ExpectNear(hit->normal, {-1, 0, 0});
    EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
}

TEST_F(Raycast3DTest, MeshIsReplacedInPlaceAndBadMeshesAreRefused) {
    MeshCollider3D& c = Make(Quad());
    Mesh moved = Quad();
    for (Vector3& p : moved.positions) p.z = 2;
    c.SetMesh(moved.positions, moved.indices, moved.uvs);
    ASSERT_TRUE(c.Raycast({{0.5f, 0.5f, -5}, {0, 0, 1}}, 100));
    // The replacement lies at z = 2, so the distance from -5 is 7. The old quad would have given
    // 5.
    EXPECT_NEAR(c.Raycast({{0.5f, 0.5f, -5}, {0, 0, 1}}, 100)->distance, 7, 1e-5f);

    int before = Log::Count(LogLevel::Error);
    // Index 9 points past the four positions. The refused mesh also drops the good one before it,
    // so the next cast finds nothing.
    std::vector<uint32_t> badIndices = {0, 1, 9};
    c.SetMesh(moved.positions, badIndices);
    EXPECT_EQ(Log::Count(LogLevel::Error) - before, 1);
    EXPECT_FALSE(c.Raycast({{0.5f, 0.5f, -5}, {0, 0, 1}}, 100));
    // One uv for four positions is refused too, while passing no uvs at all is accepted further
    // down.
    std::vector<Vector2> shortUvs = {{0, 0}};
    c.SetMesh(moved.positions, moved.indices, shortUvs);
    EXPECT_EQ(Log::Count(LogLevel::Error) - before, 1) << "logged once until a good mesh comes";
    EXPECT_EQ(c.triangleCount(), 0);

    c.SetMesh(moved.positions, moved.indices);
    auto hit = c.Raycast({{0.5f, 0.5f, -5}, {0, 0, 1}}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->textureCoord, Vector2(0)) << "no uvs, no texture coordinate";
}

TEST(PlaneTest, RaycastAheadParallelAndBehind) {
    // The plane is y = -2. Straight down from y = 3 is 5 units, and at 45 degrees the path grows
    // by the square root of 2.
    Plane floor(Vector3(0, 1, 0), Vector3(0, -2, 0));
    struct Case {
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        {{{0, 3, 0}, {0, -1, 0}}, true, 5},
        {{{1, 3, 1}, glm::normalize(Vector3(1, -1, 0))}, true, 5 * std::sqrt(2.0f)},
        {{{0, 3, 0}, {1, 0, 0}}, false, 0},   // parallel
        {{{0, 3, 0}, {0, 1, 0}}, false, -5},  // the plane is behind
        {{{0, -4, 0}, {0, 1, 0}}, true, 2},   // from underneath
    };
    for (const Case& c : cases) {
        // Starting at 99 shows that enter is written on a miss as well: 0 when parallel, and the
        // negative distance when the plane is behind.
        float enter = 99;
        EXPECT_EQ(floor.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
    EXPECT_NEAR(floor.GetDistanceToPoint({5, 1, 5}), 3, 1e-6f);
    ExpectNear(floor.ClosestPointOnPlane({5, 1, 5}), {5, -2, 5});
}

TEST(PlaneTest, FromThreePointsFacesTheSideThatSeesThemClockwise) {
    // Seen from -z (the camera's side), (0,0) -> (0,1) -> (1,1) runs clockwise.
    Plane p(Vector3(0, 0, 3), Vector3(0, 1, 3), Vector3(1, 1, 3));
    ExpectNear(p.normal, {0, 0, -1});
    // Points on the plane satisfy dot(normal, p) + distance = 0, here -3 + 3. The origin gives +3,
    // so it is on the positive side.
    EXPECT_NEAR(p.distance, 3, 1e-6f);
    EXPECT_TRUE(p.GetSide({0, 0, 0}));
    // Three points on one line span no area and so give no normal. The ray must miss, and enter is
    // not read afterwards.
    Plane degenerate(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0));
    float enter;
    EXPECT_FALSE(degenerate.Raycast({{0, 1, 0}, {0, -1, 0}}, enter));
}

}  // namespace
}  // namespace ws
