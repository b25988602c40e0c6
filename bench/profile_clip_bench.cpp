// The cut on its own: the profile's geometry with nothing around it, no objects, collider or mesh.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/beaded_profile.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/profile/wood_profile.h"

namespace ws {
namespace {

// One chisel contact: the windowed clip, the kept piece, the thinning and smoothing of the edge.
void BM_ProfileClip(benchmark::State& state) {
    WoodProfile profile;
    const ClipperLib::Path beads = BeadedProfile(static_cast<int>(state.range(0)));
    const ClipperLib::Path chisel = ClipperExtension::ToPolygon(
        std::vector<Vector2>{{-0.15f, -3.6f}, {0.15f, -3.6f}, {0.14f, -3.13f}, {-0.13f, -3.12f}}, false,
        false);
    for (auto _ : state) {
        state.PauseTiming();
        profile.Restore(beads);
        state.ResumeTiming();
        ClipResult result = profile.Clip(chisel);
        benchmark::DoNotOptimize(result.changed);
    }
    state.counters["edge"] = static_cast<double>(profile.Edge().size());
}
BENCHMARK(BM_ProfileClip)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A sweep through the air beside the wood: the clip finds nothing to take and nothing is rebuilt.
void BM_ProfileClipMiss(benchmark::State& state) {
    WoodProfile profile;
    profile.Restore(BeadedProfile(static_cast<int>(state.range(0))));
    const ClipperLib::Path air = ClipperExtension::ToPolygon(
        std::vector<Vector2>{{-0.15f, -4.6f}, {0.15f, -4.6f}, {0.14f, -4.13f}, {-0.13f, -4.12f}}, false,
        false);
    for (auto _ : state) {
        ClipResult result = profile.Clip(air);
        benchmark::DoNotOptimize(result.changed);
    }
}
BENCHMARK(BM_ProfileClipMiss)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
