#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world.h"
#include "render_test_util.h"

namespace ws {
namespace {

// Each of the box's six faces (four vertices each, in Box's face order) gets its own colour.
const Color kFaceColors[6] = {{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1},
                              {0, 1, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}};

struct PrimitivesRenderTest : testing::GLTest {};

// A camera above and in front sees the front (green) and top (red) faces; if the winding were
// wrong it would see the insides of the back and bottom faces instead.
TEST_F(PrimitivesRenderTest, BoxShowsItsOutsideFaces) {
    ManualClock clock;
    World world(&clock);
    GameObject& camGo = world.CreateGameObject("cam");
    camGo.transform().SetPosition({0, 4, -4});
    camGo.transform().SetEulerAngles({45, 0, 0});
    Camera& cam = camGo.AddComponent<Camera>();
    auto target = RenderTexture::GetTemporary(64, 64, 24);
    cam.targetTexture = target;

    Mesh box = Primitives::Box({2, 2, 2});
    box.colors.resize(box.positions.size());
    for (size_t i = 0; i < box.colors.size(); ++i) box.colors[i] = kFaceColors[i / 4];
    Material unlit("unlit");
    Graphics::SetRenderTarget(target);
    Graphics::Clear(Colors::Black);
    Graphics::DrawMesh(box, Matrix4x4(1), unlit, 0, cam);
    Vector3 top = cam.WorldToScreenPoint({0, 1, 0.3f});
    Vector3 front = cam.WorldToScreenPoint({0, -0.3f, -1});
    Image img = Graphics::ReadPixels(target);
    EXPECT_TRUE(testing::Near(img.GetPixel(int(top.x), int(top.y)), kFaceColors[4])) << "top";
    EXPECT_TRUE(testing::Near(img.GetPixel(int(front.x), int(front.y)), kFaceColors[0])) << "front";
    Graphics::SetRenderTarget(nullptr);
    RenderTexture::ReleaseTemporary(target);
}

TEST(PrimitivesTest, NormalsPointOutwards) {
    const Mesh meshes[] = {Primitives::Box({1, 2, 3}), Primitives::Sphere(1.5f), Primitives::Cylinder(1, 2)};
    for (const Mesh& m : meshes) {
        ASSERT_FALSE(m.indices.empty());
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            Vector3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                    c = m.positions[m.indices[t + 2]];
            Vector3 face = glm::cross(b - a, c - a);
            ASSERT_GT(glm::length(face), 1e-6f) << "triangle " << t / 3 << " has no area";
            Vector3 centroid = (a + b + c) / 3.0f;
            EXPECT_GT(glm::dot(face, centroid), 0) << "triangle " << t / 3 << " faces inwards";
        }
    }
}

}  // namespace
}  // namespace ws
