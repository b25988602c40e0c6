#pragma once
// A spray step on a real lathe set with a GL context, as the level handler wires it: the game
// camera placed for the lathe, the three paint textures, the shipped catalogue and a fresh
// profile. Frame() ticks the world and runs the step's update, as the handler does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/catalogue/catalogue_loader.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/transform.h"
#include "geometry/camera/touch_utility.h"
#include "tests/engine/ui/ui_fixture.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/lathe_camera.h"
#include "woodturning/level/lathe_set.h"
#include "woodturning/level/woodturning_scene.h"
#include "woodturning/spray/spray_step_template.h"
#include "woodturning/spray/woodturning_spray_paint_step.h"

namespace ws {

struct SprayStepFixture : UIFixture {
    std::unique_ptr<GLWindow> window;
    WoodturningSceneValues values;
    LatheSet set;
    Camera* camera = nullptr;
    WoodturningSprayPaintStep* step = nullptr;
    std::shared_ptr<RenderTexture> mainTexture, tempTexture, cachedTexture;

    void SetUp() override {
        window = GLWindow::CreateForTests(64, 64);
        if (!window) GTEST_SKIP() << "no GL context here";
        TouchUtility::SetEnabled(true);
        UserData::Unload();
        UserData::current = std::make_unique<UserData>();
        static const std::shared_ptr<ItemDataCollection> catalogue =
            LoadItemDataCollection(std::string(WOODSHOP_ASSETS_DIR) + "/catalogue");
        ItemDataCollectionProxy::Instance(world).itemDataCollection = catalogue;

        camera = &world.CreateGameObject("Game Camera").AddComponent<Camera>();
        set = BuildLatheSet(world, nullptr, values);
        auto& fit = world.CreateGameObject("fit").AddComponent<LatheCamera>();
        fit.view = {values.fieldOfView, values.viewWidth, values.viewHeight, values.viewCenter,
                    values.background};
        fit.Apply(*camera);
        set.wood->GetComponent<TurningMeshBuilder>()->Initiate();
        set.wood->InitOrResetState();
        set.wood->GetComponent<TurningMeshBuilder>()->UpdateMesh();

        for (auto* rt : {&mainTexture, &tempTexture, &cachedTexture})
            *rt = RenderTexture::Create(512, 512, 16);
        step = &MakeSprayStep(world, nullptr, set, nullptr, nullptr);
        step->cameraGame = camera;
        step->SetTexture(mainTexture, tempTexture, cachedTexture);
        step->Initialize();
        step->StartLevel();
    }
    void TearDown() override {
        TouchUtility::SetEnabled(true);
        UserData::Unload();
    }

    void StepFrame(double dt = 1.0 / 60) {
        Frame(dt);
        step->OnUpdate(static_cast<float>(dt));
    }
    // Begin, and let the piece stand up and the panel come.
    void BeginAndSettle() {
        step->Begin();
        for (int i = 0; i < 70; ++i) StepFrame();
    }

    // Where the middle of the upright piece's front shows, in pixels.
    Vector2 PieceOnScreen(float alongAxis = 0) const {
        const Vector3 front = step->targetPosition + Vector3(0, alongAxis, -values.logHeight);
        return Vector2(camera->WorldToScreenPoint(front));
    }

    static int PaintedTexels(const Image& img) {
        int n = 0;
        for (size_t i = 3; i < img.pixels.size(); i += 4) n += img.pixels[i] > 25;
        return n;
    }
    int PaintedTexels() const { return PaintedTexels(Graphics::ReadPixels(mainTexture)); }
};

}  // namespace ws
