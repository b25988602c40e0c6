// The colouring step's paint on a fast drag: one frame's dots laid along 0.4 units of track (24
// units a second), every live dot redrawn over the settled paint in the area's 1024 x 1024
// texture, and the settle pass of the dots a second old, with a second of drag already live.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>

#include "bench/bench_gl.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "painting/painting_scene.h"
#include "painting/wood_paint_coloring_step.h"
#include "painting/wood_paint_level_handler.h"
#include "painting/wood_paint_level_loader.h"

namespace ws {
namespace {

void BM_PaintDrag(benchmark::State& state) {
    if (!BenchWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    ManualClock clock;
    World world(&clock);
    WoodPaintLevels levels =
        LoadWoodPaintLevels(std::string(WOODSHOP_ASSETS_DIR) + "/levels/painting", kPaintBoardRadius);
    if (levels.empty()) {
        state.SkipWithError("no boards");
        return;
    }
    GameObject& eye = world.CreateGameObject("Camera");
    Camera& camera = eye.AddComponent<Camera>();
    WoodPaintSetup setup{levels.front(), &camera, {}};
    auto* handler = world.Instantiate(MakeWoodPaintLevelHandlerTemplate(setup)).GetComponent<WoodPaintLevelHandler>();
    clock.Advance(1.0 / 60);
    world.Tick();
    WoodPaintColoringStep& step = *handler->stepColorPaint;
    const float dt = 1.0f / 60, stride = 0.4f;
    float along = 0;
    // Back and forth across the board's lower part, where its first area lies.
    auto at = [&](float s) {
        const float x = std::fmod(s, 12.0f);
        return step.StepToWorld({x < 6 ? -3 + x : 9 - x, -3.9f});
    };
    auto frame = [&] {
        step.AppendPaintDot(at(along), at(along + stride));
        along += stride;
        step.ConstructSpreadDotsMesh(WoodPaintColoringStep::kSpreadSpeed, dt);
        glFinish();
    };
    for (int i = 0; i < 70; ++i) frame();  // a second of live paint, and the first dots settling
    for (auto _ : state) frame();
    state.counters["live_dots"] = static_cast<double>(step.spreadPaintDots().size());
    state.SetItemsProcessed(state.iterations());
    world.DestroyImmediate(handler->gameObject());
}
BENCHMARK(BM_PaintDrag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ws
