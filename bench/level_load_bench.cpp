// Loading both board modes' levels at start-up (every file read and checked), and one level's
// paint pictures (masks, shadow, decor, finished picture) drawn on the CPU, as its first use does.
#include <benchmark/benchmark.h>

#include <string>

#include "core/level/collection_loader.h"
#include "core/level/level_paint.h"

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

}  // namespace
}  // namespace ws
