// The triangles a brush can reach, found through the mesh's runs of triangles, are exactly those
// a scan of every triangle finds, for brushes all round a turned log, close up and far off.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/mesh.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/painting/uv_space_painter.h"

namespace ws {
namespace {

// Every triangle tested on its own: a corner facing the brush, one ahead of the lens, and the
// box of its corners over the brush's square when all are ahead.
std::vector<Vector3> ScanUnderBrush(const Mesh& mesh, const Matrix4x4& modelView, const Matrix4x4& projection,
                                    Vector4 clamp, float disc) {
    std::vector<Vector3> reach;
    const glm::mat3 turn(modelView);
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        bool facing = false, anyInFront = false, allInFront = true;
        Vector2 lo(1e9f), hi(-1e9f);
        for (int c = 0; c < 3; ++c) {
            const uint32_t i = mesh.indices[t + c];
            const Vector4 view = modelView * Vector4(mesh.positions[i], 1);
            const Vector4 clip = projection * view;
            facing = facing || glm::dot(turn * mesh.normals[i], -Vector3(view)) > 0;
            const bool inFront = clip.w > 1e-6f;
            anyInFront = anyInFront || inFront;
            allInFront = allInFront && inFront;
            if (inFront) {
                const Vector2 q = Vector2(clip) / clip.w * 0.5f + 0.5f;
                lo = glm::min(lo, q), hi = glm::max(hi, q);
            }
        }
        if (!facing || !anyInFront) continue;
        if (allInFront && (hi.x < clamp.x || hi.y < clamp.y || lo.x > clamp.z || lo.y > clamp.w)) continue;
        // The box's point nearest the disc's centre, outside the disc: the disc misses it.
        const Vector2 centre(0.5f, 0.5f), nearest = glm::clamp(centre, lo, hi);
        if (allInFront && disc > 0 && glm::length(nearest - centre) > disc) continue;
        for (int c = 0; c < 3; ++c) reach.push_back(mesh.positions[mesh.indices[t + c]]);
    }
    return reach;
}

TEST(BrushReachTest, TheRunsFindWhatAScanOfEveryTriangleFinds) {
    std::vector<Vector2> edge;
    for (float x = -4.5f; x <= 4.5f; x += 0.05f) edge.push_back({x, 2.6f + 0.6f * std::sin(x * 1.7f)});
    Mesh log;
    TurningMeshBuilder::BuildMesh(log, edge, {0, 0}, 9, 3.5f, 50);
    const Matrix4x4 lens = UVSpacePainter::ProjectorProjection();
    const Matrix4x4 screen = glm::perspectiveLH_NO(30 * kDeg2Rad, 0.5625f, 0.3f, 1000.0f);
    struct Case {
        const char* name;
        Vector3 at;          // where the brush stands, looking at the log's middle
        float spin;          // the log's turn about its axis, degrees
        Vector3 scale;       // the log's scale
        Vector4 clamp;       // the brush's square
        bool screenBrush;
        float disc = 0;  // a round brush of this radius, or none
    } cases[] = {
        {"can in front", {0, 0, -8}, 0, {1, 1, 1}, {0, 0, 1, 1}, false},
        {"can at an end, turned", {5, 1, -6}, 130, {1, 1, 1}, {0, 0, 1, 1}, false},
        {"can up close", {0.5f, 0, -3.7f}, 40, {1, 1, 1}, {0, 0, 1, 1}, false},
        {"round can up close", {0.5f, 0, -4.2f}, 40, {1, 1, 1}, {0, 0, 1, 1}, false, 0.35f},
        {"can inside the log's box", {0, 0, -2.5f}, 0, {1, 1, 1}, {0, 0, 1, 1}, false},
        {"stretched log", {1, 2, -7}, 75, {1, 1.6f, 0.7f}, {0, 0, 1, 1}, false},
        {"finger, small square", {0, 0, -40}, 10, {1, 1, 1}, {0.45f, 0.5f, 0.5f, 0.55f}, true},
        {"finger over the log's end", {0, 0, -40}, 200, {1, 1, 1}, {0.8f, 0.45f, 0.9f, 0.55f}, true},
    };
    UVSpacePainter painter;
    std::vector<uint32_t> reach;
    for (const Case& c : cases) {
        const Matrix4x4 model = glm::scale(glm::rotate(Matrix4x4(1), c.spin * kDeg2Rad, Vector3(1, 0, 0)), c.scale);
        const Matrix4x4 view = glm::lookAtLH(c.at, Vector3(0), Vector3(0, 1, 0));
        const Matrix4x4 projection = c.screenBrush ? screen : lens;
        const std::vector<Vector3> want = ScanUnderBrush(log, view * model, projection, c.clamp, c.disc);
        const Matrix4x4 modelView = view * model;
        const auto texels =
            c.disc > 0 ? painter.GatherUnderBrushes(log, std::span(&modelView, 1), projection, c.clamp, 512, reach, c.disc)
                       : painter.GatherUnderBrush(log, modelView, projection, c.clamp, 512, reach);
        EXPECT_EQ(texels.has_value(), !want.empty()) << c.name;
        std::vector<Vector3> got;
        for (uint32_t t : reach)
            for (int k = 0; k < 3; ++k) got.push_back(log.positions[log.indices[3 * t + k]]);
        EXPECT_EQ(got, want) << c.name;
        EXPECT_GT(want.size(), 0u) << c.name << " reaches nothing: the case tests nothing";
        EXPECT_LT(want.size(), log.indices.size()) << c.name << " reaches everything";
    }
}

}  // namespace
}  // namespace ws
