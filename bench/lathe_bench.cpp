// The lathe mesh is rebuilt on every frame the chisel touches the wood, often several times in
// one frame: a worn profile of 1000 edge points at 50 segments is about 51k vertices.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/render/mesh.h"
#include "woodturning/lathe/turning_mesh_builder.h"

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

}  // namespace
}  // namespace ws
