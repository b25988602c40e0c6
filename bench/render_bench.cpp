// The renderer's hot paths while the player works: re-uploading a rebuilt mesh every frame, and a
// full-texture pass through a material (the paint and mask passes).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <memory>

#include "bench/bench_gl.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace ws {
namespace {

// A grid of about `vertices` vertices with everything a lathe mesh carries.
Mesh MakeGrid(int vertices) {
    int columns = 250, rows = std::max(2, vertices / columns);
    Mesh m;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            Vector2 uv(x / float(columns - 1), y / float(rows - 1));
            m.positions.push_back({uv.x * 2 - 1, uv.y * 2 - 1, 0});
            m.normals.push_back({0, 0, -1});
            m.colors.push_back({uv.x, uv.y, 1, 1});
            m.uv0().push_back(uv);
            m.uv1().push_back(uv * 4.0f);
        }
    }
    for (int y = 0; y + 1 < rows; ++y) {
        for (int x = 0; x + 1 < columns; ++x) {
            uint32_t i = y * columns + x;
            for (uint32_t k : {i, i + columns, i + columns + 1, i, i + columns + 1, i + 1})
                m.indices.push_back(k);
        }
    }
    m.RecalculateBounds();
    return m;
}

void BM_MeshUpload(benchmark::State& state) {
    if (!BenchWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    Mesh mesh = MakeGrid(static_cast<int>(state.range(0)));
    Material material("unlit");
    auto target = RenderTexture::Create(64, 64, 24);
    Graphics::SetRenderTarget(target);
    const Matrix4x4 identity(1);
    float t = 0;
    for (auto _ : state) {
        // A cut moves the profile: touch the vertices as the lathe does, then draw.
        t += 0.01f;
        for (size_t i = 0; i < mesh.positions.size(); i += 64) mesh.positions[i].z = std::sin(t + i);
        mesh.MarkDirty();
        Graphics::DrawMesh(mesh, identity, material, 0, identity, identity);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * mesh.vertexCount());
    state.counters["uploads"] = mesh.uploadCount();
}
BENCHMARK(BM_MeshUpload)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The same draw with nothing re-uploaded: what BM_MeshUpload costs beyond this is the upload.
void BM_MeshDraw(benchmark::State& state) {
    if (!BenchWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    Mesh mesh = MakeGrid(static_cast<int>(state.range(0)));
    Material material("unlit");
    auto target = RenderTexture::Create(64, 64, 24);
    Graphics::SetRenderTarget(target);
    const Matrix4x4 identity(1);
    for (auto _ : state) {
        Graphics::DrawMesh(mesh, identity, material, 0, identity, identity);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * mesh.vertexCount());
}
BENCHMARK(BM_MeshDraw)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_Blit(benchmark::State& state) {
    if (!BenchWindow()) {
        state.SkipWithError("no GL context");
        return;
    }
    int size = static_cast<int>(state.range(0));
    auto src = RenderTexture::Create(size, size);
    auto dst = RenderTexture::Create(size, size);
    Graphics::SetRenderTarget(src);
    Graphics::Clear(Color(0.8f, 0.6f, 0.4f, 1));
    Material tint("unlit");
    tint.SetColor(Color(0.5f, 1, 0.5f, 1));
    for (auto _ : state) {
        Graphics::Blit(src, dst, &tint);
        glFinish();
    }
    state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_Blit)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
