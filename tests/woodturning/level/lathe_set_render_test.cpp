// The lathe level as the player sees it: the log in front of the lathe, the target outline over
// the log, the chisel parked below it.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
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

}  // namespace
}  // namespace ws
