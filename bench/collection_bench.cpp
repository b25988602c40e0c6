// Keeping a lathe piece (the painting read back, encoded and written) and paging the collection
// (the next piece's mesh built and its painting decoded).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "bench/bench_gl.h"
#include "core/catalogue/item_data_collection.h"
#include "core/profile/user_data.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/storage/data_folder.h"
#include "engine/world.h"
#include "woodturning/collection/woodturning_serializer.h"
#include "woodturning/lathe/turning_mesh_builder.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

constexpr int kSize = WoodturningSerializer::kPaintSize;

// Paint that compresses as a sprayed, patterned log does: smooth bands, some noise, bare wood.
Image PaintedLog() {
    Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = image.Row(y) + 4 * x;
            p[0] = static_cast<uint8_t>(120 + 100 * std::sin(x * 0.05f));
            p[1] = static_cast<uint8_t>(((x / 16 + y / 16) % 2) * 90 + (x * y) % 7);
            p[2] = static_cast<uint8_t>(y / 2);
            p[3] = y > 440 ? 0 : 255;
        }
    return image;
}

struct BenchScene {
    std::string folder;
    ManualClock clock;
    World world{&clock};
    WoodShapeController* log = nullptr;

    BenchScene() {
        folder = (std::filesystem::temp_directory_path() /
                  ("woodshop-collection-bench-" + std::to_string(getpid())))
                     .string();
        DataFolder::OpenShared(folder);
        UserData::current = std::make_unique<UserData>();
        GameObject& go = world.CreateGameObject("Log");
        log = &go.AddComponent<WoodShapeController>();
        log->Configure(10, 4, 64);
        log->skinName = "Pine";
        go.AddComponent<MeshFilter>();
        auto rt = RenderTexture::Create(kSize, kSize);
        auto source = Texture2D::FromImage(PaintedLog());
        source->filterMode = FilterMode::Point;
        Graphics::Blit(source, rt);
        auto material = std::make_shared<Material>("turned_wood");
        material->SetTexture("_PaintTex", rt);
        go.AddComponent<MeshRenderer>(material);
        go.AddComponent<TurningMeshBuilder>().Initiate();
        std::vector<Vector2> edge;
        for (int i = 0; i <= 200; ++i) {
            const float x = -5 + 10.0f * i / 200;
            edge.push_back({x, 2.5f + std::sin(x * 1.7f)});
        }
        log->SetEdge(edge);
    }
    ~BenchScene() {
        UserData::Unload();
        DataFolder::OpenShared(std::string());
        std::filesystem::remove_all(folder);
    }
};

// The frame's share is the CPU time (the read-back and the record); the wall time also waits for
// the worker to put the picture on disk.
void BM_KeepPiece(benchmark::State& state) {
    if (!BenchWindow()) return state.SkipWithError("no GL context");
    BenchScene scene;
    for (auto _ : state) {
        if (!WoodturningSerializer::Save(*scene.log, "vase")) return state.SkipWithError("save failed");
        WoodturningSerializer::WaitForPictures();
    }
}
BENCHMARK(BM_KeepPiece)->Unit(benchmark::kMillisecond);

// The picture's encoding alone, on this thread: what the writer spends on each kept piece.
void BM_EncodeKeptPicture(benchmark::State& state) {
    const Image paint = PaintedLog();
    size_t bytes = 0;
    for (auto _ : state) bytes = paint.EncodePng().size();
    state.counters["kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_EncodeKeptPicture)->Unit(benchmark::kMillisecond);

// A page change as the turntable does it: a record not yet shown this run goes on the other lathe
// object, so its mesh is built and its picture decoded.
void BM_CollectionPage(benchmark::State& state) {
    if (!BenchWindow()) return state.SkipWithError("no GL context");
    BenchScene scene;
    if (!WoodturningSerializer::Save(*scene.log, "vase")) return state.SkipWithError("save failed");
    WoodturningProductData record = UserData::current->woodturningProductDatas[0];
    static const ItemDataCollection emptyCatalogue;
    for (auto _ : state) {
        record.paintTexture = nullptr;
        WoodturningSerializer::Load(*scene.log, record, emptyCatalogue);
    }
}
BENCHMARK(BM_CollectionPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ws
