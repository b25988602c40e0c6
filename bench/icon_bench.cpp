#include <benchmark/benchmark.h>

#include "core/catalogue/item_icons.h"

namespace ws {
namespace {

// Icons are drawn on the CPU the first time a screen shows them, so a tab of them costs their
// sum in one frame. Argument: 0 a log (its wood drawn too), 1 a chisel, 2 a lathe.
void BM_ItemIcon(benchmark::State& state) {
    const WoodGrain pine{
        Color(0.91f, 0.81f, 0.62f, 1), Color(0.78f, 0.58f, 0.35f, 1), 0.09f, 0.35f, 0.35f, 0.02f, 0.06f, 11};
    const ToolPaint paint{Color(0.55f, 0.35f, 0.17f, 1), Color(0.75f, 0.76f, 0.78f, 1)};
    const std::vector<std::vector<Vector2>> round = {
        {{-0.35f, -1.5f}, {0.35f, -1.5f}, {0.35f, 0}, {0.247f, 0.247f}, {0, 0.35f}, {-0.247f, 0.247f}, {-0.35f, 0}}};
    for (auto _ : state) {
        Image icon = state.range(0) == 0   ? MakeLogIcon(pine)
                     : state.range(0) == 1 ? MakeChiselIcon(round, paint)
                                           : MakeLatheIcon(paint);
        benchmark::DoNotOptimize(icon.pixels.data());
    }
}
BENCHMARK(BM_ItemIcon)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ws
