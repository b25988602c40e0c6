#include <benchmark/benchmark.h>

#include <vector>

#include "core/catalogue/item_data.h"
#include "engine/input.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "woodturning/chisel/chisel.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/chisel_template.h"

namespace ws {
namespace {

// One whole frame of the player dragging a chisel sideways along a log of the game's size while
// it bites into the wood: the touch, the speed model, the sweep (and the union of the pieces for
// a chisel of several), the cut, and the physics step whose triggers feed the sound and haptics.
// Argument: the number of convex pieces of the chisel.
void BM_ChiselDragFrame(benchmark::State& state) {
    ManualClock clock;
    World world(&clock);
    world.Get<Physics2D>();
    world.input().screenSize = {720, 1280};
    GameObject& eye = world.CreateGameObject("Camera");
    eye.transform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 12;

    GameObject& log = world.CreateGameObject("Log");
    auto& wood = log.AddComponent<WoodShapeController>();
    GameObject& bound = world.CreateGameObject("LogBound", &log.transform());
    bound.tag = Chisel::kWoodBoundTag;
    wood.edgeCollider2D = &bound.AddComponent<ChainCollider2D>();
    wood.Configure(9, 3.5f, 50);
    wood.InitOrResetState();

    // A round-nosed blade, cut into as many convex slices as asked.
    ItemDataChisel item;
    item.chiselId = "bench";
    int pieces = static_cast<int>(state.range(0));
    for (int i = 0; i < pieces; ++i) {
        float x0 = -0.35f + 0.7f * static_cast<float>(i) / static_cast<float>(pieces);
        float x1 = -0.35f + 0.7f * static_cast<float>(i + 1) / static_cast<float>(pieces);
        item.pieces.push_back({{x0, -1.5f}, {x1, -1.5f}, {x1, 0.2f}, {(x0 + x1) / 2, 0.35f}, {x0, 0.2f}});
    }
    GameObject& go = world.Instantiate(MakeChiselTemplate(item).build);
    Chisel& chisel = *go.GetComponent<Chisel>();
    chisel.subject = &wood;
    chisel.mainCamera = &camera;
    chisel.Initiate();

    auto screen = [&](Vector2 p) {
        Vector3 s = camera.WorldToScreenPoint({p.x, p.y, 0});
        return Vector2(s.x, s.y);
    };
    auto frame = [&] {
        clock.Advance(1.0 / 60);
        world.Tick();
    };
    const Vector2 start{-4, -3.3f};
    Vector2 finger = start;
    chisel.Teleport({start.x, start.y, 0});
    world.input().Queue({PointerAction::Down, 0, screen(finger)});
    frame();
    for (auto _ : state) {
        // The wood slows the chisel to a unit a second; the finger leads it by a little.
        finger.x += 1.0f / 60;
        if (finger.x > 4) {
            state.PauseTiming();
            wood.InitOrResetState();
            chisel.Teleport({start.x, start.y, 0});
            finger = start;
            world.input().Queue({PointerAction::Up, 0, screen(finger)});
            frame();
            world.input().Queue({PointerAction::Down, 0, screen(finger)});
            frame();
            state.ResumeTiming();
        }
        world.input().Queue({PointerAction::Move, 0, screen(finger)});
        frame();
    }
    // Cuts per frame: the rest are frames whose travel stays under the least cut.
    state.counters["cuts"] = benchmark::Counter(chisel.cutCount(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChiselDragFrame)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
