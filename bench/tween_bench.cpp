#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/world.h"

namespace ws {
namespace {

// One tween pass over live tweens, half on plain floats and half moving transforms, all looping
// forever so the count stays put.
void BM_TweenUpdate(benchmark::State& state) {
    ManualClock clock;
    World world(&clock);
    int n = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(n / 2), 0.0f);
    for (int i = 0; i < n / 2; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        Tweens::To<float>(
            world, [v] { return *v; }, [v](float x) { *v = x; }, 1, 1.5f)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine);
    }
    for (int i = n / 2; i < n; ++i) {
        GameObject& go = world.CreateGameObject("chip");
        Tweens::Move(go.transform(), {1, 2, 3}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    }
    TweenManager& tweens = world.Get<TweenManager>();
    world.time().deltaTime = world.time().unscaledDeltaTime = 1.0f / 60;
    for (auto _ : state) {
        tweens.AfterUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenUpdate)->Arg(1000);

}  // namespace
}  // namespace ws
