// The painting steps' GPU work: one spray-can stamp (the triangles of a worked 300-point profile's
// lathe mesh under the can, drawn unwrapped into the 512 x 512 paint) and one pattern choice (a
// whole-texture pass and its copy back).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "bench/bench_gl.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/painting/uv_space_painter.h"
#include "woodturning/pattern/woodturning_pattern_paint_step.h"

namespace ws {
namespace {

constexpr int kPaintSize = 512;

PaintTextures MakePaint() {
    PaintTextures t;
    for (auto* rt : {&t.mainTexture, &t.tempTexture, &t.cachedTexture}) {
        *rt = RenderTexture::Create(kPaintSize, kPaintSize, 16);
        rt->get()->wrapMode = WrapMode::Repeat;
        UVSpacePainter::ClearColor(*rt);
    }
    return t;
}

// A log of the game's size (10 long, radius 4) turned into beads.
Mesh TurnedLog(int points) {
    std::vector<Vector2> edge(points);
    for (int i = 0; i < points; ++i) {
        const float x = -5 + 10.0f * i / (points - 1);
        edge[i] = {x, 2.6f + 0.8f * std::sin(x * 1.3f) + 0.05f * std::sin(x * 40.0f)};
    }
    Mesh mesh;
    TurningMeshBuilder::BuildMesh(mesh, edge, {0, 0}, 10, 4, 64);
    return mesh;
}

void BM_Stamp(benchmark::State& state) {
    if (!BenchWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    const Mesh log = TurnedLog(static_cast<int>(state.range(0)));
    UVSpacePainter painter;
    painter.textures = MakePaint();
    auto brush = Texture2D::Create(64, 64, Colors::White);
    // The can 2 units in front of the log, looking at it.
    const Matrix4x4 can = glm::translate(Matrix4x4(1), Vector3(0, 0, 6));
    float hue = 0;
    for (auto _ : state) {
        hue += 0.01f;
        painter.StampProjector(log, Matrix4x4(1), can, brush, Color(1, hue - std::floor(hue), 0.2f, 0.5f));
        glFinish();
    }
    state.counters["vertices"] = log.vertexCount();
    state.counters["drawn_triangles"] = painter.reachedTriangleCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Stamp)->Arg(300)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_PatternPass(benchmark::State& state) {
    if (!BenchWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    World world;
    auto& step = world.CreateGameObject("stepPattern").AddComponent<WoodturningPatternPaintStep>();
    const PaintTextures paint = MakePaint();
    step.SetTexture(paint.mainTexture, paint.tempTexture, paint.cachedTexture);
    step.Initialize();
    auto pattern = Texture2D::Create(128, 128, Colors::White);
    pattern->wrapMode = WrapMode::Repeat;
    step.UpdatePatternTexture(pattern, {4, 4});
    for (auto _ : state) {
        step.UpdatePatternColor(Color(0.2f, 0.4f, 0.9f, 1));
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
}
BENCHMARK(BM_PatternPass)->Arg(kPaintSize)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
