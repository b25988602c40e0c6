// woodshop: the game's executable.
#include <cstdio>

#include "app/command_line.h"
#include "app/creative/woodturning_creative.h"
#include "app/demo/catalogue_demo.h"
#include "app/demo/demo_scene.h"
#include "app/demo/lathe_demo.h"
#include "app/menu/main_scene.h"
#include "app/modes/game_modes.h"
#include "core/level/level_handler.h"
#include "core/level/step_base.h"
#include "core/profile/user_data.h"
#include "core/time/wall_clock.h"
#include "engine/app/app.h"
#include "engine/context.h"
#include "engine/device/safe_area.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preferences.h"
#include "woodturning/collection/piece_export.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "app/web/browser_page.h"
#endif

using namespace ws;

namespace {

// What one run of the game holds from its start to its end. In a browser it outlives main, which
// hands the frames to the page and returns, so it lives on the heap rather than main's stack.
struct GameRun {
    // Everything the game keeps for the run: made first, gone last.
    Context context;
    std::unique_ptr<FolderLock> folderLock;
    std::unique_ptr<OffsetWallClock> devClock;
    std::unique_ptr<App> app;
};

constexpr int kKeepRunning = -1;

// Reads the command line and sets the game up to its first scene: kKeepRunning, or the exit code
// of a run that ends before its first frame.
int Start(GameRun& run, int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    GameOptions& o = *parsed.options;

    DataFolder::OpenShared(DataFolder::ResolvePath(o.dataDir));
    const DataFolder& data = DataFolder::Shared();
    // Before the log or the preferences are touched: a second game on the folder changes nothing.
    std::string lockRefused;
    std::unique_ptr<FolderLock>& folderLock = run.folderLock;
    folderLock = data.ok() ? FolderLock::Acquire(data.path(), &lockRefused) : nullptr;
    if (data.ok() && !folderLock) {
        std::fprintf(stderr, "The data folder %s is in use (%s); quitting\n", data.path().c_str(),
                     lockRefused.c_str());
        return 3;
    }
    if (data.ok()) Log::SetFile(data.path() + "/woodshop.log");
    if (folderLock) folderLock->RemoveLeftoverTemporaries();
    Log::Info("Woodshop starting; data folder " + data.path());
    Preferences::OpenShared(data.path());
    // Logged, so a run a player reports can be played again with --seed.
    const uint64_t seed = RunSeed(o);
    Random::Seed(seed);
    Log::Info("Random seed " + std::to_string(seed));
    if (!o.exportCollection.empty()) {
        // No window needed: the pieces are in the profile, their paintings beside it.
        UserData::Load(false);
        const int written = PieceExport::ExportCollection(UserData::current->woodturningProductDatas,
                                                          o.exportCollection, PieceExportSize{});
        std::printf("Exported %d kept piece(s) to %s\n", written, o.exportCollection.c_str());
        Preferences::CloseShared();
        return 0;
    }
    // A developer's --now: the game's calendar starts there and runs on at the real pace.
    std::unique_ptr<OffsetWallClock>& devClock = run.devClock;
    if (!o.now.empty()) {
        std::optional<DateTime> now = ParseNowFlag(o.now);
        if (!now) {
            Log::Error("--now wants YYYY-MM-DDTHH:MM:SS, not '" + o.now + "'");
            return 2;
        }
        devClock = std::make_unique<OffsetWallClock>(*now);
        WallClock::SetCurrent(devClock.get());
    }
    // The bot's step shots are written as it plays; a folder they can't go to is said at once.
    if (!o.stepShots.empty() && !MakeDirectories(o.stepShots)) {
        Log::Error("--step-shots: the folder '" + o.stepShots + "' can't be made; quitting");
        return 2;
    }

    if (o.safeAreaInsets) SafeArea::SetInsets(o.safeAreaInsets->x, o.safeAreaInsets->y);
    run.app = std::make_unique<App>(o.app);
    App& app = *run.app;
    if (!app.Init()) return 1;
    World& world = app.world();
    // A hitch in the run report names the level's step it happened in, else the scene.
    app.stats().describeFrame = [&world] {
        if (const LevelHandler* level = world.FindObjectOfType<LevelHandler>())
            if (const StepBase* step = level->currentStep()) return step->gameObject().name();
        return world.activeScene();
    };
    // Whatever the game changed is on disk before the OS may suspend or end us.
    world.onApplicationPause.Add([](bool paused) {
        if (paused) Preferences::Shared().Save();
    });
    world.onApplicationQuit.Add([] { Preferences::Shared().Save(); });

    MainSceneOptions scene;
    scene.assetsDir = WOODSHOP_ASSETS_DIR;
    scene.coins = o.coins;
    scene.autoplayMode = o.autoplay;
    scene.autoplayLevels = o.levels;
    scene.autoplayShop = o.shop;
    scene.report = &app.stats().extra;
    // The scene lives on after Start returns: it holds the run's app itself, not this reference.
    App* const running = run.app.get();
    scene.quit = [running] { running->Quit(); };
    scene.stepShots = o.stepShots;
    scene.screenshot = [running](std::string path) { running->RequestScreenshot(std::move(path)); };
    world.RegisterScene(kMainScene, [scene](World& w) { BuildMainScene(w, scene); });
    world.RegisterScene(kDemoScene, BuildDemoScene);
    world.RegisterScene(kLatheDemoScene, BuildLatheDemoScene);
    RegisterModeScenes(world);
    world.RegisterScene(kWoodturningCreativeScene,
                        [](World& w) { BuildWoodturningCreativeScene(w, WOODSHOP_ASSETS_DIR); });
    world.RegisterScene(kCatalogueDemoScene,
                        [](World& w) { BuildCatalogueDemoScene(w, WOODSHOP_ASSETS_DIR); });
    const std::string first = o.demo.empty() ? kMainScene : o.demo;
    if (!world.LoadScene(first)) {
        Log::Error("No scene named '" + first + "'; starting the main menu");
        world.LoadScene(kMainScene);
    }
    return kKeepRunning;
}

// After the last frame: returns the exit code.
int Stop(GameRun& run) {
    const int code = run.app->Finish();
    WallClock::SetCurrent(nullptr);
    Preferences::CloseShared();
    Log::Info("Woodshop stopped");
    Log::SetFile("");
    return code;
}

#if defined(__EMSCRIPTEN__)
// One browser animation frame; the last one ends the run and tells the page.
void BrowserFrame(void* arg) {
    GameRun* run = static_cast<GameRun*>(arg);
    if (run->app->Frame()) return;
    emscripten_cancel_main_loop();
    const int code = Stop(*run);
    delete run;
    BrowserPage::RunEnded(code);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    auto run = std::make_unique<GameRun>();
    const int early = Start(*run, argc, argv);
    if (early != kKeepRunning) return early;
#if defined(__EMSCRIPTEN__)
    // The page calls each frame; main returns to it now, and the run lives on until its last frame.
    BrowserPage::Started();
    emscripten_set_main_loop_arg(&BrowserFrame, run.release(), 0, false);
    return 0;
#else
    while (run->app->Frame()) {
    }
    return Stop(*run);
#endif
}
