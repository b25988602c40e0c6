// The clean step's sanding, away from the screen: a full pass of the sander over the 10 x 10
// rough layer, row by row a check-point row apart at the bot's pace, each frame one circle cut out
// of the layer (meshes rebuilt) and the check grid clipped. Counters give the per-frame cost in
// the thread's CPU time, mean and p99, in ms, and how much of the grid the pass cleared.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/autoplay/carve_clean_driver.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/terrain_clipper.h"
#include "carving/clean/clean_scene.h"
#include "carving/clean/clean_set.h"
#include "engine/game_object.h"
#include "engine/world.h"
#include "geometry/polygon/clip_point_collection.h"

namespace ws {
namespace {

double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct CleanScene {
    ManualClock clock;
    World world{&clock};
    const CleanSceneValues& v = ws::CleanScene();
    DestructibleTerrain& layer = MakeRoughLayer(world, nullptr, v);
    TerrainClipper& clipper = world.CreateGameObject("Sanding Circle").AddComponent<TerrainClipper>();
    ClipPointCollection& grid = world.CreateGameObject("Check Points").AddComponent<ClipPointCollection>();
    CleanScene() {
        layer.Initialize();
        clipper.diameter = 2 * v.clipRadius;
        clipper.radius = v.clipRadius;
        clipper.segmentCount = v.clipSegments;
        grid.resolution = v.gridResolution;
        grid.offset = v.gridOffset;
        grid.padding = v.gridPadding;
        grid.Spawn();
    }
};

// The disc's centre frame by frame in board space: along each grid row from beyond one edge to
// beyond the other, alternating, `stroke` apart.
std::vector<Vector2> SweepFrames(const ClipPointCollection& grid, float stroke) {
    std::vector<Vector2> frames;
    const float span = grid.padding * static_cast<float>(grid.resolution - 1);
    const float left = grid.offset.x - 2, right = grid.offset.x + span + 2;
    for (int row = 0; row < grid.resolution; ++row) {
        const float y = grid.offset.y + grid.padding * static_cast<float>(row);
        const bool rightwards = row % 2 == 0;
        for (float x = 0; x <= right - left; x += stroke)
            frames.emplace_back(rightwards ? left + x : right - x, y);
    }
    return frames;
}

void BM_CleanSweep(benchmark::State& state) {
    std::vector<double> ms;
    double cleared = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<CleanScene>();
        const std::vector<Vector2> frames = SweepFrames(scene->grid, CarveCleanDriver::kSpeed / 60);
        state.ResumeTiming();
        for (Vector2 c : frames) {
            const double begin = ThreadMs();
            scene->clipper.BuildVertices(c);
            (void)scene->layer.ExecuteClip(scene->clipper, ClipType::Difference);
            scene->grid.Clip(c, scene->clipper.radius);
            ms.push_back(ThreadMs() - begin);
        }
        state.PauseTiming();
        cleared = static_cast<double>(scene->grid.clipCount) / scene->grid.count;
        scene.reset();
        state.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double t : ms) sum += t;
    state.counters["frame_mean_ms"] = ms.empty() ? 0 : sum / static_cast<double>(ms.size());
    state.counters["frame_p99_ms"] = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["frames"] = static_cast<double>(ms.size()) / static_cast<double>(state.iterations());
    state.counters["cleared"] = cleared;
}
BENCHMARK(BM_CleanSweep)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ws
