#include <benchmark/benchmark.h>

#include <vector>

#include "bench/beaded_profile.h"
#include "geometry/polygon/clipper_extension.h"
#include "woodturning/sponge/sponge.h"

namespace ws {
namespace {

// One sanding pass of the default sponge (30 %: 0.475 wide, 0.45 tall) pressed against the middle
// of a beaded log: the scan of the whole polyline, the simplification and rounding of the run
// under the sponge, and the write-back of the new edge. The polyline is restored before each pass
// (a copy of it is part of the figure) so every pass rounds the same ridges.
// Argument: the number of profile points.
void BM_SpongeRun(benchmark::State& state) {
    const ClipperLib::Path outline = BeadedProfile(static_cast<int>(state.range(0)));
    // The edge with its axis caps, as the sponge keeps it: radii upwards.
    std::vector<Vector2> polyline;
    for (const ClipperLib::IntPoint& p : outline) {
        const Vector2 v = ClipperExtension::ToVector2(p);
        polyline.emplace_back(v.x, -v.y);
    }
    const Vector2 size(0.475f, 0.45f);
    const Vector2 origin(0.1f, -3.2f - size.y / 2);  // the box's top on the wood
    BoundingBox bound;
    bound.SetPoints({origin.x - size.x / 2, -origin.y - size.y / 2},
                    {origin.x + size.x / 2, size.y / 2 - origin.y}, Sponge::kBoundBias);
    const SandingSettings settings;

    std::vector<Vector2> points, edge;
    for (auto _ : state) {
        points = polyline;
        SandingPassResult result = Sponge::SandingPass(points, bound, settings, edge);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(edge.data());
    }
    state.counters["edge"] = static_cast<double>(edge.size());
}
BENCHMARK(BM_SpongeRun)->Arg(300);

}  // namespace
}  // namespace ws
