// The lathe mesh is rebuilt on every frame the chisel touches the wood, often several times in
// one frame: a worn profile of 1000 edge points at 50 segments is about 51k vertices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/beaded_profile.h"
#include "engine/render/mesh.h"
#include "engine/world.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

// A turned-looking profile: beads and coves along a log of length 2 and radius 0.5.
std::vector<Vector2> WavyEdge(int points) {
    std::vector<Vector2> edge(points);
    for (int i = 0; i < points; ++i) {
        float x = -1 + 2.0f * i / (points - 1);
        edge[i] = {x, 0.35f + 0.12f * std::sin(x * 9.0f) + 0.03f * std::sin(x * 41.0f)};
    }
    return edge;
}

// Every edge point a ring, as the kept pieces are built.
void BM_BuildMesh(benchmark::State& state) {
    const std::vector<Vector2> edge = WavyEdge(static_cast<int>(state.range(0)));
    Mesh mesh;
    TurningMeshBuilder::BuildMesh(mesh, edge, {0, 0}, 2, 0.5f, 50);
    for (auto _ : state) {
        TurningMeshBuilder::BuildMesh(mesh, edge, {0, 0}, 2, 0.5f, 50);
        benchmark::DoNotOptimize(mesh.positions.data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices"] = mesh.vertexCount();
    state.SetItemsProcessed(state.iterations() * mesh.vertexCount());
}
BENCHMARK(BM_BuildMesh)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The log on the lathe built from nothing at the detail a 720 x 1280 screen needs, from the
// beaded profile of that many points (its smoothed edge has about four times as many).
void BM_LatheMeshBuild(benchmark::State& state) {
    ManualClock clock;
    World world(&clock);
    auto& wood = world.CreateGameObject("Log").AddComponent<WoodShapeController>();
    wood.Configure(9, 3.5f, 50);
    wood.RestorePolygon(BeadedProfile(static_cast<int>(state.range(0))));
    const TurningDetail detail = TurningDetail::ForScreen(kLathePixelsPerUnit720, 3.5f, 50);
    Mesh mesh;
    TurningRings rings;
    for (auto _ : state) {
        rings = {};
        TurningMeshBuilder::BuildMesh(mesh, wood.Edge(), {0, 0}, 9, 3.5f, detail, rings);
        benchmark::DoNotOptimize(mesh.positions.data());
        benchmark::ClobberMemory();
    }
    state.counters["edge"] = static_cast<double>(wood.Edge().size());
    state.counters["rings"] = static_cast<double>(rings.points.size());
    state.counters["vertices"] = mesh.vertexCount();
}
BENCHMARK(BM_LatheMeshBuild)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
