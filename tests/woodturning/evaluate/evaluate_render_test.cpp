// The presentation as the player sees it: the finished piece in front of the backdrop, the lathe
// hidden behind it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/world.h"
#include "tests/engine/render/render_test_util.h"
#include "woodturning/evaluate/evaluate_step_template.h"
#include "woodturning/evaluate/woodturning_evaluate_step.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/lathe_camera.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_scene.h"

namespace ws {
namespace {

struct EvaluateRenderTest : testing::GLTest {
    ManualClock clock;
    World world{&clock};
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(180, 320, 24);
    WoodturningSceneValues values;
    Camera* camera = nullptr;
    LatheSet set;
    WoodturningEvaluateStep* step = nullptr;

    void SetUp() override {
        // A phone's shape, so the lathe camera frames the set as in the game.
        window = GLWindow::CreateForTests(180, 320);
        if (!window) GTEST_SKIP() << "no GL context here";
        camera = &world.CreateGameObject("Main Camera").AddComponent<Camera>();
        camera->targetTexture = target;
        set = BuildLatheSet(world, nullptr, values);
        auto& fit = world.CreateGameObject("fit").AddComponent<LatheCamera>();
        fit.view = {values.fieldOfView, values.viewWidth, values.viewHeight, values.viewCenter,
                    values.background};
        fit.Apply(*camera);
        set.wood->GetComponent<TurningMeshBuilder>()->Initiate();
        set.wood->InitOrResetState();
        step = &MakeEvaluateStep(world, nullptr, set);
        step->Initialize();
        step->StartLevel();
    }

    Image Render() {
        world.Get<RenderSystem>().Render(window->drawableSize());
        return Graphics::ReadPixels(target);
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            clock.Advance(1.0 / 60);
            world.Tick();
            step->OnUpdate(world.time().deltaTime);
        }
    }

    Color At(const Image& img, Vector3 world) {
        Vector3 p = camera->WorldToScreenPoint(world);
        return img.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(EvaluateRenderTest, ThePieceStandsInFrontOfTheBackdropThatHidesTheLathe) {
    Run(0.1f);
    if (const char* shot = std::getenv("WOODSHOP_EVALUATE_SHOT0")) Render().SavePng(shot);
    step->Begin();
    Run(1.5f);
    const Image img = Render();
    if (const char* shot = std::getenv("WOODSHOP_EVALUATE_SHOT")) img.SavePng(shot);
    const Vector3 piece = step->targetPosition;
    // The log's wood in the middle of the piece, lit pale and warm.
    const Color wood = At(img, piece + Vector3(0, 0, -4));
    EXPECT_GT(wood.r, 0.5f);
    // Where the headstock stood, the backdrop: no saturated red lathe body shows through.
    const Color headstock = At(img, {-7.6f, -2, -2.8f});
    EXPECT_FALSE(headstock.r > 0.6f && headstock.g < 0.4f)
        << headstock.r << " " << headstock.g << " " << headstock.b;
    // Leaning, the piece still fits the screen's width: the outermost columns show the cool wall.
    const int row = static_cast<int>(camera->WorldToScreenPoint(piece).y);
    for (int x : {0, 4, img.width - 5, img.width - 1}) {
        const Color edge = img.GetPixel(x, row);
        EXPECT_LT(edge.r, edge.b) << "column " << x << ": " << edge.r << " " << edge.g << " " << edge.b;
    }
}

}  // namespace
}  // namespace ws
