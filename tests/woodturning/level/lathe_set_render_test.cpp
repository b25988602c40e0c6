// The lathe level as the player sees it: the log in front of the lathe, the target outline over
// the log, the chisel parked below it.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/world.h"
#include "tests/engine/render/render_test_util.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/level/lathe_camera.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_scene.h"
#include "woodturning/profile/wood_shape_controller.h"

namespace ws {
namespace {

struct LatheSetRenderTest : testing::GLTest {
    ManualClock clock;
    World world{&clock};
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(90, 160, 24);
};

TEST_F(LatheSetRenderTest, TheLogStandsInFrontOfTheLathe) {
    WoodturningSceneValues values;
    GameObject& cameraGo = world.CreateGameObject("Main Camera");
    Camera& camera = cameraGo.AddComponent<Camera>();
    camera.targetTexture = target;
    LatheSet set = BuildLatheSet(world, nullptr, values);
    auto& fit = world.CreateGameObject("fit").AddComponent<LatheCamera>();
    fit.view = {values.fieldOfView, values.viewWidth, values.viewHeight, values.viewCenter,
                values.background};
    fit.Apply(camera);
    set.wood->GetComponent<TurningMeshBuilder>()->Initiate();
    set.wood->InitOrResetState();
    world.Tick();
    world.Get<RenderSystem>().Render(window->drawableSize());
    Image img = Graphics::ReadPixels(target);
    Vector3 p = camera.WorldToScreenPoint({-2.5f, 0.3f, -4});
    Color c = img.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_FALSE(c.r > 0.8f && c.g < 0.4f)
        << "the bed shows through the log: " << c.r << " " << c.g << " " << c.b;
}

}  // namespace
}  // namespace ws
