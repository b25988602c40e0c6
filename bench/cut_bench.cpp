#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/beaded_profile.h"
#include "engine/physics/path_colliders2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "geometry/polygon/clipper_extension.h"
#include "geometry/polygon/triangle.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

// What one chisel contact costs on a log of that many profile points: the clip, the thinning and
// corner smoothing of the edge, the collider rebuilt on its body (through the physics step that
// follows), and the turned mesh rebuilt from the edge at the detail of a 720 x 1280 screen (the
// rings the cut moved).
void BM_CutPipeline(benchmark::State& state) {
    ManualClock clock;
    World world(&clock);
    Physics2D& physics = world.Get<Physics2D>();
    GameObject& log = world.CreateGameObject("Log");
    auto& wood = log.AddComponent<WoodShapeController>();
    GameObject& colliderObject = world.CreateGameObject("LogCollider", &log.transform());
    wood.edgeCollider2D = &colliderObject.AddComponent<ChainCollider2D>();
    wood.Configure(9, 3.5f, 50);
    log.AddComponent<MeshRenderer>();
    auto& turning = log.AddComponent<TurningMeshBuilder>();
    turning.pixelsPerUnit = kLathePixelsPerUnit720;
    turning.Initiate();

    const ClipperLib::Path profile = BeadedProfile(static_cast<int>(state.range(0)));
    // A chisel's swept quad, 0.3 across, biting 0.1 into the middle of the log.
    const ClipperLib::Path chisel = ClipperExtension::ToPolygon(
        std::vector<Vector2>{{-0.15f, -3.6f}, {0.15f, -3.6f}, {0.14f, -3.13f}, {-0.13f, -3.12f}}, false,
        false);
    for (auto _ : state) {
        state.PauseTiming();
        wood.RestorePolygon(profile);
        turning.UpdateMesh();
        physics.FixedStep(0.02f);
        state.ResumeTiming();
        wood.HandOver(wood.Clip(chisel));
        // The end of the frame rebuilds the mesh; the step rebuilds the chain on its body and
        // lets Box2D's broad-phase take it in.
        turning.UpdateMesh();
        physics.FixedStep(0.02f);
        benchmark::DoNotOptimize(turning.mesh->vertexCount());
    }
    state.counters["edge"] = static_cast<double>(wood.Edge().size());
    state.counters["rings"] = static_cast<double>(turning.rings().points.size());
    state.counters["rewritten"] = static_cast<double>(turning.rings().rewritten);
}
BENCHMARK(BM_CutPipeline)
    ->Arg(50)
    ->Arg(200)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A clockwise star of `count` points: every other corner is concave, so ears must be searched for.
void BM_Triangulate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Vector3> vertices;
    for (int i = 0; i < count; ++i) {
        float angle = -2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        float radius = i % 2 ? 0.8f : 1.0f;
        vertices.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
    }
    std::vector<int> triangles;
    for (auto _ : state) {
        triangles.clear();
        Triangle::Triangulate(vertices, 0, count, triangles);
        benchmark::DoNotOptimize(triangles.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles.size() / 3);
}
BENCHMARK(BM_Triangulate)->Arg(36)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
