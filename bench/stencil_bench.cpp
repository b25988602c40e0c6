// The carving spray's paint under the stencil paper: every colour, shadow and decoration layer of
// the cat drawn into the board's paint texture, as the step lays them (one layer a frame there).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "bench/bench_gl.h"
#include "carving/spray/stencil_layers.h"
#include "core/level/collection_loader.h"
#include "core/level/level_paint.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace ws {
namespace {

// The collection is static, so the files are loaded on the first call only and later calls just
// search it by name. Null when no level matches.
std::shared_ptr<const LevelProperty> Cat() {
    static const LevelCollection levels = LoadLevelCollection(std::string(WOODSHOP_ASSETS_DIR) + "/levels/carving");
    for (const auto& level : levels.levelPrefabs)
        if (level && level->name == "cat") return level;
    return nullptr;
}

void BM_StencilLayers(benchmark::State& state) {
    const std::shared_ptr<const LevelProperty> cat = Cat();
    // One branch covers both failures; with neither a context nor a level, the message names the
    // level.
    if (!BenchWindow() || !cat) {
        state.SkipWithError(cat ? "no GL context" : "no cat level");
        return;
    }
    // Fetched ahead of the loop, so any work in getting the pictures stays out of the timing.
    const LevelPictures& pictures = cat->Pictures();
    const int size = LevelPaintFrame{}.textureSize;
    auto paint = RenderTexture::Create(size, size);
    auto unshadowed = RenderTexture::Create(size, size);
    StencilLayerMaterials materials = MakeStencilLayerMaterials();
    for (auto _ : state) {
        // Each pass starts from a cleared texture, or the layers would pile up on those of the
        // pass before.
        StencilLayers::Clear(paint, Colors::Clear);
        for (size_t i = 0; i < pictures.maskTextures.size(); ++i)
            StencilLayers::ApplyColor(paint, pictures.maskTextures[i], pictures.maskColors[i], *materials.full);
        // Copied after the last colour and before the first shadow, so every shadow call gets the
        // colours as they were without shadows.
        Graphics::CopyTexture(paint, unshadowed);
        float strength = 0;
        // The step is added before the call: the first shadow gets one step, the third three.
        for (const auto& shade : pictures.shadowTextures)
            StencilLayers::ApplyShadow(paint, unshadowed, shade, strength += StencilLayers::kShadowStrengthStep,
                                       *materials.shadow);
        for (const auto& decor : pictures.decorTextures) StencilLayers::ApplyDecor(paint, decor, *materials.decor);
        // Waits for the GPU, so the time covers the drawing and not just the queuing of commands.
        glFinish();
    }
    state.counters["layers"] = static_cast<double>(pictures.maskTextures.size() + pictures.shadowTextures.size() +
                                                   pictures.decorTextures.size());
    state.counters["texels"] = size * size;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StencilLayers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ws
