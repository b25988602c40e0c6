// The destructible board under the two modes' tools: every frame one capsule clip, with the
// region search, the colliders brought in line (through the physics sync that follows) and both
// meshes concatenated again. Counters give the per-frame clip time, mean and p99, in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "carving/board/board_object.h"
#include "carving/board/capsule_clip_shape.h"
#include "carving/board/destructible_terrain.h"
#include "carving/board/wood_board_detached_piece.h"
#include "carving/cut/carve_path.h"
#include "core/level/collection_loader.h"
#include "engine/math/random.h"
#include "engine/physics/physics2d.h"
#include "engine/world.h"
#include "geometry/polygon/vector_extension.h"

namespace ws {
namespace {

using Clock = std::chrono::steady_clock;

// The machine's road on the heart level, as the carving step builds it, in board space.
std::vector<Vector2> HeartCutPath() {
    const LevelCollection levels = LoadLevelCollection(std::string(WOODSHOP_ASSETS_DIR) + "/levels/carving");
    for (const auto& level : levels.levelPrefabs) {
        if (level->name != "heart") continue;
        std::vector<Vector2> path = CarvePath::BuildCutPath(CarvePath::BuildShapePoints(*level), 30);
        for (Vector2& p : path) p += Vector2(15);
        return path;
    }
    return {};
}

// The cutter's positions frame by frame: `step` apart along the polyline.
std::vector<Vector2> Resample(const std::vector<Vector2>& path, float step) {
    std::vector<Vector2> out{path.front()};
    float carry = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        Vector2 a = path[i], b = path[i + 1];
        float length = glm::length(b - a), at = step - carry;
        for (; at <= length; at += step) out.push_back(a + (b - a) * (at / length));
        carry = length - (at - step);
    }
    out.push_back(path.back());
    return out;
}

struct FrameTimes {
    std::vector<double> ms;
    void Report(benchmark::State& state) {
        std::sort(ms.begin(), ms.end());
        double sum = 0;
        for (double t : ms) sum += t;
        state.counters["frame_mean_ms"] = ms.empty() ? 0 : sum / static_cast<double>(ms.size());
        state.counters["frame_p99_ms"] = ms.empty() ? 0 : ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
        state.counters["frames"] = static_cast<double>(ms.size());
    }
};

// One frame's cut: the board (and any pieces) clipped, then the physics picks up the colliders.
template <class Cut>
void TimedFrame(Physics2D& physics, FrameTimes& times, Cut cut) {
    auto begin = Clock::now();
    cut();
    physics.SyncTransforms();
    times.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
}

struct BoardScene {
    ManualClock clock;
    World world{&clock};
    Physics2D& physics = world.Get<Physics2D>();
    DestructibleTerrain& terrain = MakeDestructibleTerrain(world, nullptr, {}, 0);
    std::vector<WoodBoardDetachedPiece*> pieces;
    BoardScene() {
        terrain.Initialize();
        terrain.CalculateCenterBlockIndex({15, 15});
        physics.SyncTransforms();
    }
    // The board's cut as the steps make it: colliders in line, then the split-off pieces.
    void CutBoard(IClip& cutter) {
        const BoardClipResult cut = terrain.ExecuteClip(cutter, ClipType::Difference);
        terrain.SyncColliders();
        for (WoodBoardDetachedPiece* piece : terrain.SpawnPieces(cut)) pieces.push_back(piece);
    }
};

void BM_CarvePath(benchmark::State& state) {
    const std::vector<Vector2> path = HeartCutPath();
    if (path.size() < 2) {
        state.SkipWithError("no heart level");
        return;
    }
    const std::vector<Vector2> frames = Resample(path, 5.0f / 60.0f);

    FrameTimes times;
    size_t pieces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BoardScene>();
        CapsuleClipShape cutter;
        state.ResumeTiming();
        for (size_t i = 0; i + 1 < frames.size(); ++i)
            TimedFrame(scene->physics, times, [&] {
                cutter.BuildVertices(frames[i], frames[i + 1]);
                scene->CutBoard(cutter);
            });
        pieces = scene->pieces.size();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    times.Report(state);
    state.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_CarvePath)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LaserSwipe(benchmark::State& state) {
    FrameTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<BoardScene>();
        CapsuleClipShape cutter;
        auto cut = [&](Vector2 a, Vector2 b) {
            cutter.BuildVertices(a, b);
            scene->CutBoard(cutter);
            for (WoodBoardDetachedPiece* piece : scene->pieces)
                piece->ExecuteClip(cutter, ClipType::Difference);
        };
        // Forty grooves of 4 to 9 units anywhere on the board, cut at the laser's pace.
        Random random(7);
        for (int g = 0; g < 40; ++g) {
            Vector2 from(random.Range(1.0f, 29.0f), random.Range(1.0f, 29.0f));
            Vector2 to =
                from + VectorExtension::UnitAngle(random.Range(0.0f, 360.0f)) * random.Range(4.0f, 9.0f);
            std::vector<Vector2> groove =
                Resample({from, glm::clamp(to, Vector2(0.5f), Vector2(29.5f))}, 0.2f);
            for (size_t i = 0; i + 1 < groove.size(); ++i) cut(groove[i], groove[i + 1]);
        }
        // A fresh piece: a loop round the lower-left corner splits it off.
        scene->pieces.clear();
        std::vector<Vector2> loop = Resample({{-1, 7}, {7, 7}, {7, -1}}, 0.2f);
        for (size_t i = 0; i + 1 < loop.size(); ++i) cut(loop[i], loop[i + 1]);
        scene->physics.SyncTransforms();
        const std::vector<Vector2> swipe = Resample({{0.5f, 0.5f}, {29.5f, 29.5f}}, 12.0f / 60.0f);
        state.ResumeTiming();
        for (size_t i = 0; i + 1 < swipe.size(); ++i)
            TimedFrame(scene->physics, times, [&] { cut(swipe[i], swipe[i + 1]); });
        state.PauseTiming();
        state.counters["pieces"] = static_cast<double>(scene->pieces.size());
        scene.reset();
        state.ResumeTiming();
    }
    times.Report(state);
}
BENCHMARK(BM_LaserSwipe)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ws
