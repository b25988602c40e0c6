#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/mesh.h"
#include "geometry/polygon/sin_cos_table.h"
#include "woodturning/lathe/turning_mesh_builder.h"

namespace ws {
namespace {

// `points` evenly spaced along the outer side of a blank log of length w and radius h at the origin.
std::vector<Vector2> BlankEdge(int points, float w = 2, float h = 0.5f) {
    std::vector<Vector2> edge;
    for (int i = 0; i < points; ++i) edge.push_back({-w / 2 + w * i / std::max(points - 1, 1), h});
    return edge;
}

Mesh Build(const std::vector<Vector2>& edge, Vector2 base = {0, 0}, int n = 50, float w = 2, float h = 0.5f) {
    Mesh mesh;
    TurningMeshBuilder::BuildMesh(mesh, edge, base, w, h, n);
    return mesh;
}

int V(int k, int j, int n) {
    return k * (n + 1) + j;
}

float Radius(Vector3 p) {
    return std::hypot(p.y, p.z);
}

TEST(TurningMeshBuilderTest, VertexAndIndexCounts) {
    struct Case {
        int points, segments;
        size_t vertices, indices;
    } cases[] = {
        {2, 50, 206, 600},  // 2 * 51 + 2 * 52; 2 * 50 * 6
        {5, 8, 65, 240},    // 5 * 9 + 2 * 10; 5 * 8 * 6
        {1000, 50, 51104, 300000},
        {1, 50, 0, 0},  // a single point turns nothing
        {0, 50, 0, 0},
    };
    for (const Case& c : cases) {
        Mesh mesh = Build(BlankEdge(c.points), {0, 0}, c.segments);
        EXPECT_EQ(mesh.positions.size(), c.vertices) << c.points << " x " << c.segments;
        EXPECT_EQ(mesh.indices.size(), c.indices) << c.points << " x " << c.segments;
        EXPECT_EQ(mesh.normals.size(), c.vertices);
        EXPECT_EQ(mesh.uv[0].size(), c.vertices);
        EXPECT_EQ(mesh.uv[1].size(), c.vertices);
        for (uint32_t i : mesh.indices) ASSERT_LT(i, c.vertices);
    }
}

TEST(TurningMeshBuilderTest, RebuildingSmallerKeepsNoStaleVertices) {
    Mesh mesh;
    TurningMeshBuilder::BuildMesh(mesh, BlankEdge(40), {0, 0}, 2, 0.5f, 16);
    TurningMeshBuilder::BuildMesh(mesh, BlankEdge(3), {0, 0}, 2, 0.5f, 16);
    EXPECT_EQ(mesh.positions.size(), 3u * 17 + 2 * 18);
    EXPECT_EQ(mesh.indices.size(), 6u * 3 * 16);
    TurningMeshBuilder::BuildMesh(mesh, BlankEdge(1), {0, 0}, 2, 0.5f, 16);
    EXPECT_TRUE(mesh.positions.empty());
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(TurningMeshBuilderTest, SurfaceTextureLayout) {
    const int n = 8;
    Mesh blank = Build(BlankEdge(5), {0, 0}, n);
    // The first ring (x = -1) sits at u 0.1, the last (x = 1) at u 0.9; v runs 0 .. 0.8 round the ring.
    for (int j = 0; j <= n; ++j) {
        EXPECT_FLOAT_EQ(blank.uv[0][V(0, j, n)].x, 0.1f);
        EXPECT_FLOAT_EQ(blank.uv[0][V(4, j, n)].x, 0.9f);
        EXPECT_NEAR(blank.uv[0][V(2, j, n)].y, 0.8f * j / n, 1e-6f);
        EXPECT_FLOAT_EQ(blank.uv[1][V(2, j, n)].y, 1.0f) << "untouched wood is at the full radius";
    }
    // With the left end cut back to x = -0.5, u is measured from there: x = 1 lands on 0.7.
    Mesh cut = Build({{-0.5f, 0.25f}, {0, 0.4f}, {1, 0.5f}}, {0, 0}, n);
    EXPECT_FLOAT_EQ(cut.uv[0][V(0, 0, n)].x, 0.1f);
    EXPECT_FLOAT_EQ(cut.uv[0][V(2, 0, n)].x, 0.7f);
    EXPECT_FLOAT_EQ(cut.uv[1][V(0, 3, n)].y, 0.5f) << "the depth set is the fraction of the blank radius";
    EXPECT_FLOAT_EQ(cut.uv[1][V(1, 3, n)].y, 0.8f);
}

TEST(TurningMeshBuilderTest, SeamColumnRepeatsTheFirstWithTheFarV) {
    const int n = 50;
    Mesh mesh = Build({{-1, 0.3f}, {0, 0.5f}, {1, 0.2f}}, {0, 0}, n);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(mesh.positions[V(k, n, n)], mesh.positions[V(k, 0, n)]);
        EXPECT_EQ(mesh.normals[V(k, n, n)], mesh.normals[V(k, 0, n)]);
        EXPECT_FLOAT_EQ(mesh.uv[0][V(k, 0, n)].y, 0.0f);
        EXPECT_FLOAT_EQ(mesh.uv[0][V(k, n, n)].y, 0.8f);
    }
}

TEST(TurningMeshBuilderTest, EndCapDiscs) {
    const int n = 12;
    const auto edge = BlankEdge(3);
    Mesh mesh = Build(edge, {0, 0}, n);
    struct Cap {
        int start, ring;
        float u, facing;
    } caps[] = {{3 * (n + 1), 0, 0.1f, -1}, {3 * (n + 1) + n + 2, 2, 0.9f, 1}};
    const SinCosTable& table = SinCosTable::Calculate(n);
    for (const Cap& c : caps) {
        EXPECT_EQ(mesh.positions[c.start], Vector3(edge[c.ring].x, 0, 0));
        EXPECT_EQ(mesh.uv[0][c.start], Vector2(c.u, 0.9f));
        for (int j = 0; j <= n; ++j) {
            int v = c.start + 1 + j;
            EXPECT_EQ(mesh.positions[v], mesh.positions[V(c.ring, j, n)]);
            EXPECT_EQ(mesh.normals[v], Vector3(c.facing, 0, 0));
            EXPECT_NEAR(mesh.uv[0][v].x, c.u + 0.09f * table.GetCosValue(j), 1e-6f);
            EXPECT_NEAR(mesh.uv[0][v].y, 0.9f + 0.09f * table.GetSinValue(j), 1e-6f);
            EXPECT_EQ(mesh.uv[1][v], Vector2(0));
        }
    }
}

// Every triangle must face out of the wood: the engine's front faces wind clockwise, and its
// recomputed normals point the way a triangle faces.
TEST(TurningMeshBuilderTest, NormalsPointOutOfTheWoodAndAgreeWithTheWinding) {
    const int n = 16;
    Mesh mesh = Build({{-1, 0.3f}, {-0.5f, 0.45f}, {0, 0.5f}, {0.5f, 0.4f}, {1, 0.35f}}, {0, 0}, n);
    Mesh faces = mesh;
    faces.RecalculateNormals();
    const SinCosTable& table = SinCosTable::Calculate(n);
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < n; ++j) {
            int v = V(k, j, n);
            Vector3 radial(0, mesh.positions[v].y, mesh.positions[v].z);
            EXPECT_GT(glm::dot(mesh.normals[v], radial), 0) << k << "," << j;
            EXPECT_GT(glm::dot(faces.normals[v], mesh.normals[v]), 0.5f) << k << "," << j;
            EXPECT_NEAR(glm::length(mesh.normals[v]), 1.0f, 1e-5f);
            // The same as turning the profile normal with the table's ring rotation.
            Vector2 b = glm::normalize(
                TurningMeshBuilder::EdgeProp(
                    std::vector<Vector2>{{-1, 0.3f}, {-0.5f, 0.45f}, {0, 0.5f}, {0.5f, 0.4f}, {1, 0.35f}}, k)
                    .baseNormal);
            Vector3 rotated = table.quaternions[j] * Vector3(b, 0);
            EXPECT_NEAR(glm::distance(rotated, mesh.normals[v]), 0, 1e-5f) << k << "," << j;
        }
    const int caps = 5 * (n + 1);
    for (int j = 0; j <= n; ++j) {
        EXPECT_LT(faces.normals[caps + 1 + j].x, 0) << "left cap faces -x";
        EXPECT_GT(faces.normals[caps + n + 3 + j].x, 0) << "right cap faces +x";
    }
}

TEST(TurningMeshBuilderTest, DoubledEndPointTakesTheSlopeOfTheNextSegment) {
    const int n = 8;
    Mesh mesh = Build({{-1, 0.5f}, {-1, 0.5f}, {0, 0.5f}, {1, 0.5f}}, {0, 0}, n);
    for (int k : {0, 1, 2})
        for (int j = 0; j <= n; ++j) {
            Vector3 p = mesh.positions[V(k, j, n)];
            EXPECT_NEAR(glm::distance(mesh.normals[V(k, j, n)], Vector3(0, p.y, p.z) / 0.5f), 0, 1e-5f)
                << k << "," << j;
        }
    for (const Vector3& p : mesh.positions) ASSERT_TRUE(std::isfinite(p.x + p.y + p.z));
}

// Simple solids whose surface normals are known: every ring normal must be unit length, finite
// and tilted from the radial direction towards the axis by the profile's own slope.
TEST(TurningMeshBuilderTest, NormalsOfSimpleProfiles) {
    const float coneTilt = std::atan2(0.25f, 2.0f);  // radius 0.5 down to 0.25 over a length of 2
    struct Case {
        const char* name;
        std::vector<Vector2> edge;
        std::vector<int> rings;   // which edge points to check
        std::vector<float> tilt;  // expected angle of the normal towards +x, per checked ring
    } cases[] = {
        {"cylinder", BlankEdge(9), {0, 4, 8}, {0, 0, 0}},
        {"cone", {{-1, 0.5f}, {0, 0.375f}, {1, 0.25f}}, {0, 1, 2}, {coneTilt, coneTilt, coneTilt}},
        // Both ends on the axis: the end rings shrink to a point but keep a proper normal.
        {"spindle on the axis", {{-1, 0}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}}, {0, 3}, {-kPi / 4, kPi / 4}},
        // A bead's shoulder 0.05 from a square step: the wall must not bleed into the flat top.
        {"square step", {{-1, 0.5f}, {-0.05f, 0.5f}, {0, 0.5f}, {0, 0.2f}, {1, 0.2f}}, {1, 4}, {0, 0}},
    };
    const int n = 12;
    for (const Case& c : cases) {
        Mesh mesh = Build(c.edge, {0, 0}, n);
        for (const Vector3& v : mesh.normals) ASSERT_TRUE(std::isfinite(v.x + v.y + v.z)) << c.name;
        for (size_t i = 0; i < c.rings.size(); ++i)
            for (int j = 0; j <= n; ++j) {
                const Vector3 normal = mesh.normals[V(c.rings[i], j, n)];
                const SinCosTable& table = SinCosTable::Calculate(n);
                const Vector3 radial(0, table.GetSinValue(j), table.GetCosValue(j));
                const Vector3 expected = radial * std::cos(c.tilt[i]) + Vector3(std::sin(c.tilt[i]), 0, 0);
                EXPECT_NEAR(glm::length(normal), 1, 1e-5f) << c.name << " ring " << c.rings[i];
                EXPECT_NEAR(glm::distance(normal, expected), 0, 1e-4f) << c.name << " ring " << c.rings[i];
            }
    }
}

// What a row of chisel passes leaves: a gentle slope with a small kink every third point. The
// normals must follow the slope, not the kinks, or the log shows a streak at every pass.
TEST(TurningMeshBuilderTest, SmallKinksDoNotShowInTheNormals) {
    std::vector<Vector2> edge;
    for (int i = 0; i <= 120; ++i) {
        const float x = -1 + i / 60.0f;
        edge.push_back({x, 0.5f - 0.1f * x + (i % 3 == 0 ? 0.002f : 0.0f)});
    }
    const float slopeTilt = std::atan(0.1f);
    float worst = 0;
    for (int k = 10; k <= 110; ++k) {
        const Vector2 b = TurningMeshBuilder::EdgeProp(edge, k).baseNormal;
        worst = std::max(worst, std::abs(std::atan2(b.x, b.y) - slopeTilt));
    }
    // A normal from the nearest two segments alone swings by over 3 degrees here.
    EXPECT_LT(worst * kRad2Deg, 0.5f);
}

// A log placed off its local origin: its profile (and so its edge) is in the log's parent space,
// with the lathe axis on y = b, i.e. y = -b in the mirrored edge. The radius is measured from there.
TEST(TurningMeshBuilderTest, OffOriginLogKeepsItsRadii) {
    struct Case {
        Vector2 base;
    } cases[] = {{{0, 0}}, {{0.3f, 0.25f}}, {{-2, -1}}, {{5, 0.5f}}};
    const int n = 16;
    for (const Case& c : cases) {
        // The blank of length 2 and radius 0.5 around (a, b), edge in mirrored form (x, -y).
        const float a = c.base.x, b = c.base.y;
        std::vector<Vector2> edge = {{a - 1, -(b - 0.5f)}, {a, -(b - 0.3f)}, {a + 1, -(b - 0.5f)}};
        Mesh mesh = Build(edge, c.base, n);
        for (int j = 0; j <= n; ++j) {
            EXPECT_NEAR(Radius(mesh.positions[V(0, j, n)]), 0.5f, 1e-5f) << a << "," << b;
            EXPECT_NEAR(Radius(mesh.positions[V(1, j, n)]), 0.3f, 1e-5f) << a << "," << b;
            EXPECT_NEAR(mesh.positions[V(0, j, n)].x, -1, 1e-5f);
            EXPECT_NEAR(mesh.positions[V(2, j, n)].x, 1, 1e-5f);
        }
        EXPECT_NEAR(mesh.uv[1][V(1, 0, n)].y, 0.6f, 1e-5f);
        EXPECT_NEAR(mesh.bounds.max().y, 0.5f, 1e-5f);
        EXPECT_NEAR(mesh.bounds.min().x, -1, 1e-5f);
    }
}

}  // namespace
}  // namespace ws
