// The menu's backdrop: it fills the camera's view on every screen shape, and its light changes
// with the levels started.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "screens/background_color.h"
#include "screens/background_fit_camera.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

using BackgroundsTest = ScreenFixture;

// The camera is moved off the origin and turned on two axes, so a backdrop that merely sits in
// front of the world's origin would fail. The shapes run from 0.45 to 0.75 in width over height,
// and one wall is refitted to them in turn.
TEST_F(BackgroundsTest, TheBackdropFillsTheViewOnEveryScreenShape) {
    GameObject& cameraGo = world.CreateGameObject("Game Camera");
    cameraGo.transform().SetPosition({1, 2, -9});
    cameraGo.transform().SetEulerAngles({10, 20, 0});
    Camera& camera = cameraGo.AddComponent<Camera>();
    camera.fieldOfView = 50;
    GameObject& wall = world.CreateGameObject("Wall");
    BackgroundFitCamera& fit = wall.AddComponent<BackgroundFitCamera>();
    fit.cameraGame = &camera;
    fit.distanceToCamera = 20;
    for (Vector2 screen : {Vector2(1080, 2400), Vector2(720, 1280), Vector2(1200, 1600), Vector2(480, 640)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        world.input().screenSize = screen;
        Frame();
        // A unit quad's corners land on the view's corners.
        for (Vector2 corner : {Vector2(-0.5f, -0.5f), Vector2(0.5f, 0.5f), Vector2(-0.5f, 0.5f)}) {
            // Quad corners at plus or minus 0.5 should map to 0 and 1 in the viewport. For
            // example, (-0.5, 0.5) lands on (0, 1). The same depth of 20 at three corners also
            // means that the wall squarely faces the camera.
            Vector3 world = wall.transform().TransformPoint(Vector3(corner, 0));
            Vector3 viewport = camera.WorldToViewportPoint(world);
            EXPECT_NEAR(viewport.x, corner.x + 0.5f, 1e-3f);
            EXPECT_NEAR(viewport.y, corner.y + 0.5f, 1e-3f);
            EXPECT_NEAR(viewport.z, 20, 1e-2f);
        }
    }
}

// The pair is the start count plus one, wrapped around the three pairs: 0 gives 1, 2 wraps to 0,
// and 7 gives 8 modulo 3, which is 2.
TEST_F(BackgroundsTest, EachStartedLevelLightsTheBackdropWithTheNextPair) {
    const std::vector<ColorPair> pairs = {
        {{1, 0, 0, 1}, {0.5f, 0, 0, 1}}, {{0, 1, 0, 1}, {0, 0.5f, 0, 1}}, {{0, 0, 1, 1}, {0, 0, 0.5f, 1}}};
    struct Case {
        int startCount;
        size_t pair;
    };
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{7, 2}}) {
        SCOPED_TRACE(c.startCount);
        profile().startCount = c.startCount;
        GameObject& wall = world.CreateGameObject("Wall");
        auto material = std::make_shared<Material>("backdrop");
        wall.AddComponent<MeshRenderer>(material);
        wall.AddComponent<BackgroundColor>().colorCache = pairs;
        // The pairs are assigned only after the component was added, so switching the wall off and
        // on gives it a fresh start with them in place.
        wall.SetActive(false);  // the menu comes back
        wall.SetActive(true);
        EXPECT_EQ(material->GetColor("_LightColor"), pairs[c.pair].lightColor);
        EXPECT_EQ(material->GetColor("_DarkColor"), pairs[c.pair].darkColor);
        world.Destroy(wall);
    }
}

}  // namespace
}  // namespace ws
