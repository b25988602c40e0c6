// The flat brush: dabs along the pen's track, painted into the sprite's mask where the pen went.
#include "painting/flat_painting.h"

#include <gtest/gtest.h>

#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

// Paints with a flat brush into the mask of a 4 x 4 sprite on a real GL context and reads the
// mask's alpha back. SetUp builds the camera, sprite, pen and painting, then runs a frame before
// the test body. OnScreen turns world points into finger positions, and AlphaAt turns them into
// mask pixels.
struct FlatPaintingTest : UIFixture {
    std::unique_ptr<GLWindow> gl;
    Camera* camera = nullptr;
    FlatPainting* painting = nullptr;

    void SetUp() override {
        gl = GLWindow::CreateForTests(64, 64);
        // Skipping in SetUp also keeps the test body from running, so tests can rely on the
        // objects made below.
        if (!gl) GTEST_SKIP() << "no GL context here";
        GameObject& eye = world.CreateGameObject("Camera");
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8;
        // A 4 x 4 sprite at the origin, shown through its mask.
        GameObject& picture = world.CreateGameObject("Picture");
        // 400 pixels at 100 to the unit make the sprite 4 units wide.
        auto& sprite = picture.AddComponent<SpriteRenderer>(
            Sprite::FromTexture(Texture2D::Create(400, 400, Colors::White), 100));
        sprite.material = std::make_shared<Material>("sprite_mask");
        GameObject& pen = world.CreateGameObject("Pen");
        painting = &world.CreateGameObject("Flat Painting").AddComponent<FlatPainting>();
        painting->camera = camera;
        painting->pen = &pen.transform();
        painting->spriteRenderer = &sprite;
        painting->radius = 0.5f;
        Frame();
    }
    Vector2 OnScreen(Vector2 p) { return Vector2(camera->WorldToScreenPoint(Vector3(p, 0))); }
    int AlphaAt(Vector2 p) {
        const Image mask = Graphics::ReadPixels(painting->renderTexture());
        // Maps -2..2 onto 0..1, so (0.8, 0) reads at (0.7, 0.5). Points must lie inside the
        // sprite, or the index leaves the image.
        const Vector2 uv = (p + Vector2(2)) / 4.0f;
        return mask.Row(static_cast<int>(uv.y * mask.height))[static_cast<int>(uv.x * mask.width) * 4 + 3];
    }
};

TEST_F(FlatPaintingTest, DabsFallSpacingTimesRadiusOverOneAndAHalfApart) {
    // 0.2 x 0.5 / 1.5 = 1/15 apart: 3.05 units take trunc(45.75) + 1.
    EXPECT_EQ(painting->BuildDabs({0, 0}, {3.05f, 0}), 46);
    EXPECT_EQ(painting->BuildDabs({1, 1}, {1, 1}), 0);
}

TEST_F(FlatPaintingTest, TheMaskTakesPaintWhereThePenWentAndNowhereElse) {
    ASSERT_TRUE(painting->renderTexture());
    // The finger goes down beside the pen (at the origin) and drags right: the pen follows.
    Down(OnScreen({0, -1}));
    Frame();
    // Twenty moves of 0.08 take the finger 1.6 units to the right.
    for (int i = 1; i <= 20; ++i) {
        Move(OnScreen({0.08f * static_cast<float>(i), -1}));
        Frame();
    }
    // The pen trails the finger, so it gets half a second to catch up before the finger lifts.
    for (int i = 0; i < 30; ++i) Frame();
    Up(OnScreen({1.6f, -1}));
    Frame();
    EXPECT_FALSE(painting->canPaint());
    // Halfway along the 1.6 unit track, well clear of both ends.
    EXPECT_GT(AlphaAt({0.8f, 0}), 200) << "under the pen's track";
    EXPECT_EQ(AlphaAt({0.8f, -1.2f}), 0) << "under the finger, which kept its distance";
    EXPECT_EQ(AlphaAt({-1.5f, 1.5f}), 0);
}

}  // namespace
}  // namespace ws
