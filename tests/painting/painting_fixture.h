#pragma once
// A hidden GL context and a board's level played from the mode's own template under a camera
// looking straight down, as the painting scene has it. The test level has two squares side by
// side ("left" and "right"), with an area of no outline between them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/gl_window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "painting/color_polygon.h"
#include "painting/painting_scene.h"
#include "painting/wood_paint_coloring_step.h"
#include "painting/wood_paint_evaluate_step.h"
#include "painting/wood_paint_level_handler.h"
#include "tests/screens/screen_fixture.h"

namespace ws {

struct PaintingFixture : ScreenFixture {
    std::unique_ptr<GLWindow> gl;
    Camera* camera = nullptr;
    WoodPaintLevelHandler* handler = nullptr;
    WoodPaintColoringStep* step = nullptr;
    int homes = 0;

    void SetUp() override {
        gl = GLWindow::CreateForTests(64, 64);
        if (!gl) GTEST_SKIP() << "no GL context here";
        GameObject& go = world.CreateGameObject("Main Camera");
        go.transform().SetPosition({0, 30, 0});
        go.transform().SetEulerAngles({90, 0, 0});
        camera = &go.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
    }

    // A clockwise square, as the loader leaves outlines.
    static SplinePath Square(Vector2 lo, Vector2 hi) {
        return {{lo, {lo.x, hi.y}, hi, {hi.x, lo.y}}};
    }
    static std::shared_ptr<WoodPaintLevelProperty> TwoSquares() {
        auto level = std::make_shared<WoodPaintLevelProperty>();
        level->name = "squares";
        level->coloringAreaProperties = {{"left", Colors::White, {Square({-3, -1}, {-1, 1})}},
                                         {"nothing", Colors::White, {}},
                                         {"right", Colors::White, {Square({1, -1}, {3, 1})}}};
        return level;
    }

    void Play(std::shared_ptr<const WoodPaintLevelProperty> level) {
        WoodPaintSetup setup{std::move(level), camera, [this] { ++homes; }};
        handler = world.Instantiate(MakeWoodPaintLevelHandlerTemplate(setup)).GetComponent<WoodPaintLevelHandler>();
        Frame();  // its Start initiates and starts the level
        step = handler->stepColorPaint;
    }

    // A short stroke laid straight into the current area at `at` (the step's plane).
    void Dab(Vector2 at) { step->AppendPaintDot(step->StepToWorld(at), step->StepToWorld(at + Vector2(0.1f, 0))); }
    // Long enough for every dot laid to grow and settle.
    void LetItSettle() { RunFor(1.2); }

    // The paint's alpha (0..255) in `area`'s texture at `at` of the step's plane.
    int AlphaAt(const ColorPolygon& area, Vector2 at) {
        const Image paint = Graphics::ReadPixels(area.renderTexture);
        const Vector2 uv = (at - area.lowerPoint) / area.size;
        return paint.Row(static_cast<int>(uv.y * paint.height))[static_cast<int>(uv.x * paint.width) * 4 + 3];
    }
    static int MaxAlpha(const Image& paint) {
        int most = 0;
        for (size_t i = 3; i < paint.pixels.size(); i += 4) most = std::max<int>(most, paint.pixels[i]);
        return most;
    }
    ColorPolygon& Area(int i) { return *step->colorPolygons.at(static_cast<size_t>(i)); }
    // Where a point of the step's plane is on the screen.
    Vector2 OnScreen(Vector2 at) { return Vector2(camera->WorldToScreenPoint(step->StepToWorld(at))); }
};

}  // namespace ws
