#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/world.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/lathe/turning_detail.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

// The game's blank (9 long, radius 3.5) turned into a vase with a ripple, sampled every `step`
// along the axis, as a worn edge is.
std::vector<Vector2> TurnedEdge(float step = 0.004f) {
    std::vector<Vector2> edge;
    for (float x = -4.5f; x <= 4.5f; x += step)
        edge.push_back({x, 2.6f + 0.5f * std::sin(x * 2.1f) + 0.03f * std::sin(x * 13.0f)});
    return edge;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
    return glm::distance(p, a + t * ab);
}

// Bigger on screen, more rings: about in step with the scale, never more than the edge has, and
// every edge point within a fraction of a pixel of the rings' outline, so the silhouette holds.
// Segments follow the radius on screen up to the log's own count.
TEST(TurningDetailTest, RingsAndSegmentsFollowTheScreen) {
    const std::vector<Vector2> edge = TurnedEdge();
    struct Case {
        float pixelsPerUnit;
        int segments;
    } cases[] = {{15, 28}, {31, 40}, {62, 50}, {124, 50}};
    size_t previous = 0;
    std::vector<Vector2> rings;
    for (const Case& c : cases) {
        const TurningDetail detail = TurningDetail::ForScreen(c.pixelsPerUnit, 3.5f, 50);
        EXPECT_EQ(detail.segments, c.segments) << c.pixelsPerUnit;
        SelectRings(edge, detail, rings);
        ASSERT_GE(rings.size(), 2u);
        EXPECT_EQ(rings.front(), edge.front());
        EXPECT_EQ(rings.back(), edge.back());
        EXPECT_LT(rings.size(), edge.size());
        if (previous) {
            EXPECT_NEAR(static_cast<float>(rings.size()) / previous, 2, 0.5f) << c.pixelsPerUnit;
        }
        previous = rings.size();
        float worst = 0;
        size_t r = 0;
        for (const Vector2& p : edge) {
            while (r + 2 < rings.size() && p.x > rings[r + 1].x) ++r;
            worst = std::max(worst, DistanceToSegment(p, rings[r], rings[r + 1]));
        }
        EXPECT_LT(worst * c.pixelsPerUnit, 0.5f) << "pixels off the outline at " << c.pixelsPerUnit;
    }
    SelectRings(edge, TurningDetail::ForScreen(0, 3.5f, 50), rings);
    EXPECT_EQ(rings.size(), edge.size()) << "no scale: every point a ring";
}

// The normals of the sparser rings are those of the full edge at the same points, within what
// shading shows.
TEST(TurningDetailTest, NormalsAsSmoothAsEveryPointsOwn) {
    const std::vector<Vector2> edge = TurnedEdge();
    std::vector<Vector2> rings;
    SelectRings(edge, TurningDetail::ForScreen(62, 3.5f, 50), rings);
    float worst = 0;
    size_t k = 0;
    for (size_t r = 0; r < rings.size(); ++r) {
        while (edge[k] != rings[r]) ++k;
        const Vector2 sparse = TurningMeshBuilder::EdgeProp(rings, static_cast<int>(r)).baseNormal;
        const Vector2 full = TurningMeshBuilder::EdgeProp(edge, static_cast<int>(k)).baseNormal;
        worst = std::max(worst, std::acos(std::min(1.0f, glm::dot(sparse, full))) * kRad2Deg);
    }
    EXPECT_LT(worst, 2.0f);
}

// A cut rewrites the rings it moved and their neighbours, and leaves the mesh exactly as a build
// from nothing would: in the middle (the ring count drops), at the right end, two in a row.
TEST(TurningDetailTest, RebuildAfterALocalCutEqualsAFullBuild) {
    ManualClock clock;
    World world(&clock);
    auto& wood = world.CreateGameObject("Log").AddComponent<WoodShapeController>();
    wood.Configure(9, 3.5f, 50);
    const TurningDetail detail = TurningDetail::ForScreen(62, 3.5f, 50);
    auto chisel = [](float x, float depth) {
        return ClipperExtension::ToPolygon(
            std::vector<Vector2>{{x - 0.15f, -3.4f}, {x + 0.15f, -3.4f}, {x + 0.14f, -depth}, {x - 0.13f, -depth}},
            false, false);
    };
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> cuts;  // centre and depth of each chisel bite
    } cases[] = {
        {"middle", {{0, 2.4f}}},
        {"right end", {{4.3f, 2.6f}}},
        {"two bites", {{-1.2f, 2.2f}, {-1.0f, 2.0f}}},
    };
    std::vector<Vector2> outline = {{-4.5f, 0}};
    for (const Vector2& p : TurnedEdge(0.02f)) outline.push_back({p.x, -p.y});
    outline.push_back({4.5f, 0});
    for (const Case& c : cases) {
        wood.RestorePolygon(ClipperExtension::ToPolygon(outline, false, false));
        Mesh mesh;
        TurningRings rings;
        TurningMeshBuilder::BuildMesh(mesh, wood.Edge(), {0, 0}, 9, 3.5f, detail, rings);
        for (auto [x, depth] : c.cuts) {
            ASSERT_TRUE(wood.Clip(chisel(x, depth)).changed) << c.name;
            TurningMeshBuilder::BuildMesh(mesh, wood.Edge(), {0, 0}, 9, 3.5f, detail, rings);
            EXPECT_LT(rings.rewritten, static_cast<int>(rings.points.size()) / 4) << c.name;
        }
        Mesh full;
        TurningRings fresh;
        TurningMeshBuilder::BuildMesh(full, wood.Edge(), {0, 0}, 9, 3.5f, detail, fresh);
        ASSERT_EQ(mesh.positions.size(), full.positions.size()) << c.name;
        ASSERT_EQ(mesh.indices, full.indices) << c.name;
        float position = 0, normal = 0, uv = 0;
        for (size_t i = 0; i < full.positions.size(); ++i) {
            position = std::max(position, glm::distance(mesh.positions[i], full.positions[i]));
            normal = std::max(normal, glm::distance(mesh.normals[i], full.normals[i]));
            uv = std::max(uv, glm::distance(mesh.uv[0][i], full.uv[0][i]) + glm::distance(mesh.uv[1][i], full.uv[1][i]));
        }
        EXPECT_LT(position, 1e-5f) << c.name;
        EXPECT_LT(normal, 1e-5f) << c.name;
        EXPECT_LT(uv, 1e-6f) << c.name;
        EXPECT_EQ(mesh.bounds.min(), full.bounds.min()) << c.name;
        EXPECT_EQ(mesh.bounds.max(), full.bounds.max()) << c.name;
    }
}

}  // namespace
}  // namespace ws
