#pragma once
// A hidden GL context, a world with a square 128 x 128 screen and an orthographic camera at -z
// that shows the square [-1, 1] x [-1, 1] of the plane z = 0 edge to edge, and a "piece" that is
// exactly that square, its texture coordinates running 0..1 across it: a screen pixel (x, y)
// then falls on paint texel (x, y) of a 128 x 128 paint texture.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/world.h"
#include "woodturning/painting/uv_space_painter.h"

namespace ws {

struct PaintFixture : ::testing::Test {
    static constexpr int kSize = 128;

    std::unique_ptr<GLWindow> window;
    ManualClock clock;
    World world{&clock};
    Camera* camera = nullptr;
    Mesh piece;
    PaintTextures textures;

    void SetUp() override {
        window = GLWindow::CreateForTests(64, 64);
        if (!window) GTEST_SKIP() << "no GL context here";
        world.input().screenSize = Vector2(kSize, kSize);
        GameObject& go = world.CreateGameObject("Camera");
        go.transform().SetPosition({0, 0, -5});
        camera = &go.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 1;
        piece = Square({0, 0, -1});
        for (auto* rt : {&textures.mainTexture, &textures.tempTexture, &textures.cachedTexture}) {
            *rt = RenderTexture::Create(kSize, kSize);
            UVSpacePainter::ClearColor(*rt);
        }
    }

    void Frame(double dt = 1.0 / 60) {
        clock.Advance(dt);
        world.Tick();
    }
    void Down(Vector2 px) { world.input().Queue({PointerAction::Down, 0, px}); }
    void Move(Vector2 px) { world.input().Queue({PointerAction::Move, 0, px}); }
    void Up(Vector2 px) { world.input().Queue({PointerAction::Up, 0, px}); }

    // The square, its normals along `normal`.
    static Mesh Square(Vector3 normal) {
        Mesh m;
        m.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        m.normals.assign(4, normal);
        m.uv0() = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        m.indices = {0, 1, 2, 0, 2, 3};
        m.RecalculateBounds();
        return m;
    }

    // Paint that is not plain: every texel its own colour, so a texel that moves or changes shows.
    void FillWithNoise(const std::shared_ptr<RenderTexture>& rt) {
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                image.SetPixel(x, y,
                               Color((x * 7 % 256) / 255.0f, (y * 13 % 256) / 255.0f,
                                     ((x ^ y) % 256) / 255.0f, ((x + y) % 2 ? 200 : 120) / 255.0f));
        auto texture = Texture2D::Create(kSize, kSize);
        texture->filterMode = FilterMode::Point;
        texture->SetImage(std::move(image));
        Graphics::Blit(texture, rt);
    }

    static std::shared_ptr<Texture2D> Solid(Color c) {
        auto t = Texture2D::Create(4, 4, c);
        t->filterMode = FilterMode::Point;
        t->wrapMode = WrapMode::Clamp;
        return t;
    }

    static Image Read(const std::shared_ptr<RenderTexture>& rt) { return Graphics::ReadPixels(rt); }

    static bool SameTexel(const Image& a, const Image& b, int x, int y) {
        for (int c = 0; c < 4; ++c)
            if (a.pixels[(y * a.width + x) * 4 + c] != b.pixels[(y * b.width + x) * 4 + c]) return false;
        return true;
    }
};

}  // namespace ws
