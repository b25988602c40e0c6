// The lathe's score: both differences between the turned profile and its target. The game pays
// it once per level and the collection once for every kept piece it shows.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/beaded_profile.h"
#include "engine/math/random.h"
#include "woodturning/evaluate/woodturning_accuracy.h"

namespace ws {
namespace {

void BM_Accuracy(benchmark::State& state) {
    const std::vector<Vector2> piece =
        ClipperExtension::ToVector2List(BeadedProfile(static_cast<int>(state.range(0))), false, false);
    // A waisted target across the same blank, so both kinds of miss are found.
    const std::vector<Vector2> target = {{-4.5f, 0},    {-4.5f, -3.5f}, {-1.5f, -3.4f}, {0, -2.6f},
                                         {1.5f, -3.4f}, {4.5f, -3.5f},  {4.5f, 0}};
    Random random(1);
    for (auto _ : state) {
        WoodturningAccuracy result = CalculateWoodturningAccuracy(piece, target, nullptr, &random);
        benchmark::DoNotOptimize(result.accuracy);
    }
}
BENCHMARK(BM_Accuracy)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
