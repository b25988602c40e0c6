// Loading both board modes' levels at start-up (every file read and checked), and one level's
// paint pictures (masks, shadow, decor, finished picture) drawn on the CPU, as its first use does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/level/collection_loader.h"
#include "core/level/level_paint.h"
#include "core/level/level_validation.h"

namespace ws {
namespace {

void BM_LevelLoad(benchmark::State& state) {
    const std::string levels = std::string(WOODSHOP_ASSETS_DIR) + "/levels/";
    size_t count = 0;
    for (auto _ : state) {
        LevelCollection carving = LoadLevelCollection(levels + "carving");
        LevelCollection laser = LoadLevelCollection(levels + "laser");
        count = carving.levelPrefabs.size() + laser.levelPrefabs.size();
        benchmark::DoNotOptimize(carving.levelPrefabs.data());
        benchmark::DoNotOptimize(laser.levelPrefabs.data());
    }
    state.counters["levels"] = static_cast<double>(count);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

// One level's pictures alone, the part of the load that grows with the texture size.
void BM_LevelPaint(benchmark::State& state) {
    LevelCollection carving = LoadLevelCollection(std::string(WOODSHOP_ASSETS_DIR) + "/levels/carving");
    const LevelProperty& cat = *carving.Get(4);
    LevelPaintFrame frame;
    frame.textureSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        LevelPaint paint = PaintLevel(cat.points, cat.spriteSize, cat.paintLayers, frame);
        benchmark::DoNotOptimize(paint.full.pixels.data());
    }
}
BENCHMARK(BM_LevelPaint)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// The outline check on a circle of N points: a shipped outline's size, the most a file may have, and
// a hostile file's size (refused before any edge is compared).
void BM_OutlineCheck(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Vector2> circle;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        circle.emplace_back(3.9f * std::cos(a), 3.9f * std::sin(a));
    }
    for (auto _ : state) {
        std::string fault = LevelFault(circle, Vector2(8), Vector2(0));
        benchmark::DoNotOptimize(fault.data());
    }
}
BENCHMARK(BM_OutlineCheck)
    ->Arg(72)
    ->Arg(static_cast<int64_t>(kMaxOutlinePoints))
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
