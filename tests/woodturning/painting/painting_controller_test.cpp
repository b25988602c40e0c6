// The self-contained painter: colours sprayed with a moving finger, decals stamped by taps over
// them, and a reset in decal mode that takes the decals off and leaves the colours.
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "tests/engine/render/render_test_util.h"
#include "tests/woodturning/painting/paint_fixture.h"
#include "woodturning/painting/painter.h"
#include "woodturning/painting/painting_controller.h"

namespace ws {
namespace {

using testing::Near;

int CountNear(const Image& image, Color c) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += Near(image.GetPixel(x, y), c) ? 1 : 0;
    return n;
}

TEST_F(PaintFixture, PaintingControllerSpraysColoursThenStampsDecalsThatAResetTakesOff) {
    GameObject& go = world.CreateGameObject("Piece");
    go.AddComponent<MeshFilter>(std::make_shared<Mesh>(piece));
    auto& renderer = go.AddComponent<MeshRenderer>(std::make_shared<Material>("turned_wood"));
    auto& controller = world.CreateGameObject("Painting").AddComponent<PaintingController>();
    controller.textureSize = kSize;
    controller.subjectRenderer = &renderer;
    controller.camera = camera;
    controller.targetPosition = Vector3(0);
    controller.rotateSpeed = 0;
    controller.painter = &controller.gameObject().AddComponent<Painter>();
    controller.painter->brushSize = 40;
    controller.painter->SetColor(Colors::Red);
    controller.colorBrushTexture = Solid(Colors::White);
    controller.Initialize();
    EXPECT_EQ(renderer.material()->GetTexture("_PaintTex"), controller.mainTexture())
        << "the piece shows the paint";
    controller.StartLevel();
    for (int i = 0; i < 70; ++i) Frame();  // stood up: a quarter turn in the plane, still facing us

    Down({40, 64});
    Frame();
    Move({44, 64});
    Frame();
    Up({44, 64});
    Frame();
    // Two 40-pixel stamps 4 pixels apart, wherever the stand-up turned them in the texture.
    EXPECT_GT(CountNear(Read(controller.mainTexture()), Colors::Red), 1500) << "sprayed";
    const Image colours = Read(controller.mainTexture());

    controller.ToDecalMode();
    controller.painter->SetTexture(Solid(Colors::Blue));
    Down({90, 90});
    Frame();
    Up({90, 90});
    Frame();
    EXPECT_GT(CountNear(Read(controller.mainTexture()), Colors::Blue), 1000) << "a decal in its own colour";
    controller.ResetState();
    EXPECT_EQ(Read(controller.mainTexture()).pixels, colours.pixels);
    world.Destroy(controller.gameObject());
    Frame();
    EXPECT_NE(renderer.material()->GetTexture("_PaintTex"), nullptr);
}

}  // namespace
}  // namespace ws
