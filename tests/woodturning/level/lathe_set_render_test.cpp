// The lathe level as the player sees it: the log in front of the lathe, the target outline over
// the log, the chisel parked below it, its grain unbroken all round.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/render_system.h"
#include "engine/world.h"
#include "tests/engine/render/render_test_util.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/lathe_camera.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_scene.h"

namespace ws {
namespace {

struct LatheSetRenderTest : testing::GLTest {
    ManualClock clock;
    World world{&clock};
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(90, 160, 24);
    WoodturningSceneValues values;
    Camera* camera = nullptr;
    LatheSet set;

    void SetUp() override {
        testing::GLTest::SetUp();
        if (IsSkipped()) return;
        camera = &world.CreateGameObject("Main Camera").AddComponent<Camera>();
        camera->targetTexture = target;
        set = BuildLatheSet(world, nullptr, values);
        auto& fit = world.CreateGameObject("fit").AddComponent<LatheCamera>();
        fit.view = {values.fieldOfView, values.viewWidth, values.viewHeight, values.viewCenter,
                    values.background};
        fit.Apply(*camera);
        set.wood->GetComponent<TurningMeshBuilder>()->Initiate();
        set.wood->InitOrResetState();
    }

    Image Render() {
        world.Tick();
        world.Get<RenderSystem>().Render(window->drawableSize());
        return Graphics::ReadPixels(target);
    }

    Color At(const Image& img, Vector3 world) {
        Vector3 p = camera->WorldToScreenPoint(world);
        return img.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(LatheSetRenderTest, TheLogStandsInFrontOfTheLathe) {
    Image img = Render();
    Color c = At(img, {-2.5f, 0.3f, -4});
    EXPECT_FALSE(c.r > 0.8f && c.g < 0.4f)
        << "the bed shows through the log: " << c.r << " " << c.g << " " << c.b;
}

// A spindle turned down to a thin waist: beside the waist the player looks past the axis at
// whatever lies behind the log. That must be the bench, cool and dark, not a slab of the warm
// lathe body or the inside of the log.
TEST_F(LatheSetRenderTest, ThroughACutTheBenchShows) {
    const float w = values.logWidth / 2, r = values.logHeight;
    const std::vector<Vector2> waist = {{-w, r},          {-w + 0.5f, r}, {-w + 0.6f, 0.4f},
                                        {w - 0.6f, 0.4f}, {w - 0.5f, r},  {w, r}};
    set.wood->SetEdge(waist);
    Image img = Render();
    for (float y : {-3.0f, -1.5f, -0.8f, 0.8f, 1.5f, 3.0f})
        for (float x : {-3.0f, 0.0f, 2.0f}) {
            Color c = At(img, {x, y, 0});
            EXPECT_GE(c.b + 0.02f, c.r) << "at " << x << ", " << y << ": " << c.r << " " << c.g << " " << c.b;
        }
}

// A wood texture tiles once a unit; the ring has to take a whole tile, or the grain breaks in a
// line down the spinning log where the ring closes. Here the red of the wood rises and falls once
// a tile: turned so the ring's ends face the camera, the wood just above and just below that line
// must be the same.
TEST_F(LatheSetRenderTest, TheGrainMeetsItselfWhereTheRingCloses) {
    constexpr int kRows = 64;
    Image wood(4, kRows);
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < 4; ++x) {
            const float wave = 0.5f + 0.5f * std::cos(2 * kPi * (y + 0.5f) / kRows);
            wood.SetPixel(x, y, Color(0.2f + 0.6f * wave, 0.5f, 0.5f, 1));
        }
    auto texture = Texture2D::FromImage(std::move(wood));
    texture->wrapMode = WrapMode::Repeat;
    set.wood->GetComponent<MeshRenderer>()->material()->SetMainTexture(texture);
    set.wood->transform().SetLocalEulerAngles({180, 0, 0});  // the ring's start towards the camera
    Image img = Render();
    const Vector3 axis = set.wood->transform().position();
    const float front = -values.logHeight;  // the side facing the camera
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        const Color above = At(img, axis + Vector3(x, 0.6f, front));
        const Color below = At(img, axis + Vector3(x, -0.6f, front));
        // The light falls differently on either side: the wood's own red against its green is
        // what the texture gave.
        EXPECT_NEAR(above.r / above.g, below.r / below.g, 0.12f) << "at " << x;
    }
}

}  // namespace
}  // namespace ws
