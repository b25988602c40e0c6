// Scenes drawn by the render system: cameras, renderers, sorting, lights and the UI pass.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/ui_pass.h"
#include "engine/world.h"
#include "render_test_util.h"

namespace ws {
namespace {

using testing::Near;
using testing::Quad;

// Members are built before SetUp opens the window, so creating the target here must not need that
// window's GL context. On teardown the target and world go before the base class's window. The
// clock is declared ahead of the world, which holds a pointer to it.
struct RenderSystemTest : testing::GLTest {
    ManualClock clock;
    World world{&clock};
    std::shared_ptr<RenderTexture> target = RenderTexture::Create(64, 48, 24);

    // Cameras made here share one target, so several of them in a scene compose into the same
    // picture.
    Camera& MakeCamera(Vector3 position, bool orthographic = false) {
        GameObject& go = world.CreateGameObject("camera");
        go.transform().SetPosition(position);
        Camera& c = go.AddComponent<Camera>();
        c.orthographic = orthographic;
        c.backgroundColor = Colors::Black;
        c.targetTexture = target;
        return c;
    }
    // The quad faces -z, towards cameras placed at negative z. Each call makes its own mesh and
    // material, so colouring one quad leaves the others alone.
    GameObject& MakeQuad(Vector3 position, Color color, float half = 0.5f,
                         const std::string& shader = "unlit") {
        GameObject& go = world.CreateGameObject("quad");
        go.transform().SetPosition(position);
        go.AddComponent<MeshFilter>(std::make_shared<Mesh>(Quad({0, 0}, half)));
        auto m = std::make_shared<Material>(shader);
        m->SetColor(color);
        go.AddComponent<MeshRenderer>(m);
        return go;
    }
    // The size passed in is the window's, but the picture is read from the cameras' 64 x 48
    // target, so pixel positions in the tests refer to that.
    Image Render() {
        world.Get<RenderSystem>().Render(window->drawableSize());
        return Graphics::ReadPixels(target);
    }
};

TEST_F(RenderSystemTest, MeshLandsWhereTheCameraSaysItDoes) {
    Camera& cam = MakeCamera({0, 0, -10});
    cam.fieldOfView = 40;
    // The spot is off centre on both screen axes, so a flipped axis would put the quad somewhere
    // else and the probe would miss it.
    Vector3 spot(1.5f, -0.8f, 2);
    MakeQuad(spot, Colors::Red, 0.3f);
    Image img = Render();
    Vector3 s = cam.WorldToScreenPoint(spot);
    EXPECT_TRUE(Near(img.GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)), Colors::Red));
    // The screen point of the quad's corner lies just inside it; a point beyond it is background.
    Vector3 beyond = cam.WorldToScreenPoint(spot + Vector3(0.45f, 0.45f, 0));
    // The quad reaches 0.3 units from its centre: an offset of 0.45 falls outside it and 0.25
    // inside.
    EXPECT_TRUE(Near(img.GetPixel(static_cast<int>(beyond.x), static_cast<int>(beyond.y)), Colors::Black));
    Vector3 inside = cam.WorldToScreenPoint(spot + Vector3(0.25f, 0.25f, 0));
    EXPECT_TRUE(Near(img.GetPixel(static_cast<int>(inside.x), static_cast<int>(inside.y)), Colors::Red));
}

TEST_F(RenderSystemTest, NearerOpaqueHidesFartherAndMasksAndInactiveSkip) {
    MakeCamera({0, 0, -10});
    MakeQuad({0, 0, 1}, Colors::Red);
    GameObject& nearQuad = MakeQuad({0, 0, 0}, Colors::Blue);
    // Pixel (32, 24) is the centre of the target, where both quads lie. Blue is 10 units from the
    // camera and red 11.
    EXPECT_TRUE(Near(Render().GetPixel(32, 24), Colors::Blue));
    nearQuad.layer = 5;
    // The mask holds one bit per layer, so this clears bit 5 and leaves the other layers visible.
    world.FindObjectOfType<Camera>()->cullingMask = ~(1u << 5);
    EXPECT_TRUE(Near(Render().GetPixel(32, 24), Colors::Red)) << "layer 5 is masked out";
    // Each way of hiding the quad is undone before the next is tried, so a red pixel can be put
    // down to one cause.
    world.FindObjectOfType<Camera>()->cullingMask = ~0u;
    nearQuad.SetActive(false);
    EXPECT_TRUE(Near(Render().GetPixel(32, 24), Colors::Red)) << "inactive objects don't draw";
    nearQuad.SetActive(true);
    nearQuad.GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_TRUE(Near(Render().GetPixel(32, 24), Colors::Red)) << "disabled renderers don't draw";
}

TEST_F(RenderSystemTest, TransparentSortsByLayerThenOrderThenDistance) {
    SortingLayers::Set({"Default", "Front"});
    struct Case {
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aOnTop;
    };
    // Sprite A is red and B is blue. In the last row B wins by layer although its order is lower
    // and it lies farther away.
    const Case cases[] = {
        {"Default", 0, 0, "Default", 0, 1, true},  // same layer and order: nearer on top
        {"Default", 0, 1, "Default", 0, 0, false},
        {"Default", 5, 1, "Default", 0, 0, true},  // order beats distance
        {"Front", 0, 1, "Default", 9, 0, true},    // layer beats order
        {"Default", 0, 0, "Front", -3, 2, false},
    };
    MakeCamera({0, 0, -10});
    for (const Case& k : cases) {
        auto sprite = Sprite::FromTexture(Graphics::whiteTexture(), 1);  // 1 x 1 world unit
        GameObject& a = world.CreateGameObject("a");
        a.transform().SetPosition({0, 0, k.zA});
        auto& ra = a.AddComponent<SpriteRenderer>(sprite);
        // At alpha 0.75 the sprite drawn last dominates: red over blue gives red 0.75 and blue
        // 0.75 x 0.25, about 0.19. Comparing the two channels therefore tells the drawing order.
        ra.color = Color(1, 0, 0, 0.75f);
        ra.SetSortingLayerName(k.layerA);
        ra.sortingOrder = k.orderA;
        GameObject& b = world.CreateGameObject("b");
        b.transform().SetPosition({0, 0, k.zB});
        auto& rb = b.AddComponent<SpriteRenderer>(sprite);
        rb.color = Color(0, 0, 1, 0.75f);
        rb.SetSortingLayerName(k.layerB);
        rb.sortingOrder = k.orderB;
        Color c = Render().GetPixel(32, 24);
        EXPECT_EQ(c.r > c.b, k.aOnTop) << k.layerA << " " << k.orderA << " z " << k.zA << " vs " << k.layerB
                                       << " " << k.orderB << " z " << k.zB;
        // The pair is removed at once, so that the next case renders its own two sprites alone.
        world.DestroyImmediate(a);
        world.DestroyImmediate(b);
    }
    SortingLayers::Set({});
}

TEST_F(RenderSystemTest, SpriteSizePivotAndFlip) {
    // Ortho camera 4 units high on a 64 x 48 target: 12 pixels per unit.
    Camera& cam = MakeCamera({0, 0, -10}, true);
    // This is half the view's height: 2 gives 4 units over 48 pixels.
    cam.orthographicSize = 2;
    auto tex = Texture2D::Create(2, 1, Colors::Red);
    tex->EditImage().SetPixel(1, 0, Colors::Blue);
    // The edit is made on the texture's image, and Apply follows so that the draw uses the changed
    // pixels.
    tex->Apply();
    // Point sampling keeps a hard border between the two texels; blending would mix red and blue
    // across the sprite.
    tex->filterMode = FilterMode::Point;
    auto sprite = Sprite::FromTexture(tex, 1);  // 2 x 1 units
    // The pivot is the sprite's lower-left corner, so it covers x 32 to 56 and y 24 to 36 in
    // pixels, with the colours meeting at x 44.
    sprite->pivot = {0, 0};
    GameObject& go = world.CreateGameObject("sprite");
    auto& sr = go.AddComponent<SpriteRenderer>(sprite);
    Image img = Render();
    // From the origin (screen centre) to 2 units right and 1 up; red on the left half.
    EXPECT_TRUE(Near(img.GetPixel(32 + 3, 24 + 6), Colors::Red));
    EXPECT_TRUE(Near(img.GetPixel(32 + 21, 24 + 6), Colors::Blue));
    EXPECT_TRUE(Near(img.GetPixel(32 - 3, 24 + 6), Colors::Black)) << "nothing left of the pivot";
    EXPECT_TRUE(Near(img.GetPixel(32 + 3, 24 + 15), Colors::Black)) << "one unit high";
    sr.flipX = true;
    img = Render();
    // Flipping mirrors the picture within its own rectangle: blue now lies next to the pivot, and
    // the sprite does not swing over to the left of it.
    EXPECT_TRUE(Near(img.GetPixel(32 + 3, 24 + 6), Colors::Blue));
    sr.color = Color(0, 1, 0, 1);
    img = Render();
    EXPECT_TRUE(Near(img.GetPixel(32 + 3, 24 + 6), Colors::Black)) << "tinted green over blue: nothing left";
    EXPECT_TRUE(Near(img.GetPixel(32 + 21, 24 + 6), Colors::Black));
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderWithTheirClearFlags) {
    Camera& back = MakeCamera({0, 0, -10});
    back.depth = 0;
    MakeQuad({0, 0, 0}, Colors::Red, 20);
    Camera& front = MakeCamera({0, 0, -10});
    front.depth = 1;
    // The rectangle is in fractions of the target, so this camera starts at pixel 32. Of the
    // probes, x 10 is outside it and x 60 inside.
    front.rect = {0.5f, 0, 0.5f, 1};  // right half only
    front.backgroundColor = Colors::Green;
    Image img = Render();
    EXPECT_TRUE(Near(img.GetPixel(10, 24), Colors::Red)) << "left half kept from the first camera";
    // The second camera clears its half to green first, so red here means that the quad was drawn
    // again after that clear.
    EXPECT_TRUE(Near(img.GetPixel(60, 2), Colors::Red)) << "the quad is drawn again by the second";

    front.clearFlags = CameraClearFlags::Nothing;
    back.backgroundColor = Colors::Blue;
    // With the quad hidden, the pixels show nothing but what the cameras' clears left behind.
    world.FindObjectOfType<MeshRenderer>()->SetEnabled(false);
    img = Render();
    EXPECT_TRUE(Near(img.GetPixel(60, 2), Colors::Blue)) << "no clear keeps what lies below";
    // Depth 2 now comes after the front camera's 1, so this camera's full-size blue clear covers
    // the green half.
    back.depth = 2;
    front.clearFlags = CameraClearFlags::SolidColor;
    img = Render();
    EXPECT_TRUE(Near(img.GetPixel(60, 2), Colors::Blue)) << "the back camera now draws last, over all";
}

TEST_F(RenderSystemTest, LightShinesOnFacesTurnedToIt) {
    MakeCamera({0, 0, -10});
    MakeQuad({0, 0, 0}, Colors::White, 1, "lit");
    // Ambient and direct light add up: 0.2 + 0.5 gives the 0.7 expected head on from a white
    // surface.
    world.Get<RenderSystem>().ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    GameObject& sun = world.CreateGameObject("sun");
    Light& light = sun.AddComponent<Light>();
    light.color = Color(0.5f, 0.5f, 0.5f, 1);
    // The quad faces -z; a light shining along +z hits it head on.
    EXPECT_TRUE(Near(Render().GetPixel(32, 24), Color(0.7f, 0.7f, 0.7f, 1), 0.02f));
    // Half a turn about y makes the light shine along -z, onto the back of the quad. The facing
    // term must stop at zero; a negative one would darken the ambient light.
    sun.transform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(Near(Render().GetPixel(32, 24), Color(0.2f, 0.2f, 0.2f, 1), 0.02f))
        << "lit from behind: ambient";
    // The light is turned back to face the quad, so zero intensity alone has to account for the
    // missing light.
    light.intensity = 0;
    sun.transform().SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(Near(Render().GetPixel(32, 24), Color(0.2f, 0.2f, 0.2f, 1), 0.02f));
}

TEST_F(RenderSystemTest, HooksRunAfterTheCamerasOnTheBackBuffer) {
    MakeCamera({0, 0, -10});
    // Both values start out wrong, so a hook that does not run fails the checks.
    Vector2Int seen{0, 0};
    bool onScreen = false;
    // The hook captures locals by reference, so the world must not render again once this test
    // body has ended.
    world.Get<RenderSystem>().onAfterCameras.Add([&](Vector2Int size) {
        seen = size;
        // A null target stands for the window's back buffer. The camera drew into a texture, so
        // the system has to unbind that before it calls the hook.
        onScreen = Graphics::activeRenderTarget() == nullptr;
    });
    Render();
    EXPECT_EQ(seen, window->drawableSize());
    EXPECT_TRUE(onScreen);
}

TEST_F(RenderSystemTest, UIListDrawsInPixelsWithClipping) {
    // Appends four corners and two triangles. Indices count from the start of the whole vertex
    // list, hence the base taken before the corners are added.
    auto quad = [](UIDrawList& list, Rect r, Color c) {
        uint32_t base = static_cast<uint32_t>(list.vertices.size());
        list.vertices.push_back({{r.x, r.y}, {0, 0}, c});
        list.vertices.push_back({{r.x, r.y + r.height}, {0, 1}, c});
        list.vertices.push_back({{r.x + r.width, r.y + r.height}, {1, 1}, c});
        list.vertices.push_back({{r.x + r.width, r.y}, {1, 0}, c});
        // Counter-clockwise on purpose: the UI is never culled.
        for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) list.indices.push_back(base + i);
    };
    UIDrawList list;
    quad(list, {0, 0, 16, 16}, Colors::Red);  // plain colour, no texture
    UIDrawCommand plain;
    plain.indexCount = 6;
    list.commands.push_back(plain);
    quad(list, {20, 0, 40, 40}, Color(0, 0, 1, 0.5f));
    UIDrawCommand clipped;
    // The first quad used indices 0 to 5, so this command starts at 6.
    clipped.firstIndex = 6;
    clipped.indexCount = 6;
    clipped.texture = Graphics::whiteTexture();
    clipped.clip = true;
    // The clip keeps x 20 to 30 of a quad that reaches to 60, so the probe at x 35 is on the quad
    // but outside the clip.
    clipped.clipRect = {20, 0, 10, 10};
    list.commands.push_back(clipped);

    Graphics::SetRenderTarget(target);
    Graphics::Clear(Colors::Black);
    DrawUIList(list, {target->width(), target->height()});
    Image img = Graphics::ReadPixels(target);
    EXPECT_TRUE(Near(img.GetPixel(2, 2), Colors::Red)) << "origin lower-left";
    // The red quad is 16 pixels high; with y counted from the top, this probe would still be black
    // but the one above would miss.
    EXPECT_TRUE(Near(img.GetPixel(2, 20), Colors::Black));
    EXPECT_TRUE(Near(img.GetPixel(25, 5), Color(0, 0, 0.5f, 1), 0.01f)) << "alpha blended inside the clip";
    EXPECT_TRUE(Near(img.GetPixel(35, 5), Colors::Black)) << "scissored outside the clip";
    EXPECT_EQ(Graphics::viewport().width, target->width());

    // A command past the end of the indices is reported and skipped, not drawn from garbage.
    list.commands[0].indexCount = 600;
    int errors = Log::Count(LogLevel::Error);
    DrawUIList(list, {target->width(), target->height()});
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
}

}  // namespace
}  // namespace ws
