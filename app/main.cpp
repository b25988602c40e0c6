// woodshop: the game's executable.
#include <cstdio>

#include "app/command_line.h"
#include "app/creative/woodturning_creative.h"
#include "app/demo/catalogue_demo.h"
#include "app/demo/demo_scene.h"
#include "app/demo/lathe_demo.h"
#include "app/menu/main_scene.h"
#include "app/modes/game_modes.h"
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

using namespace ws;

int main(int argc, char** argv) {
    // Everything the game keeps for the run lives here: made first, gone last.
    Context context;
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    GameOptions& o = *parsed.options;

    DataFolder::OpenShared(DataFolder::ResolvePath(o.dataDir));
    const DataFolder& data = DataFolder::Shared();
    // Before the log or the preferences are touched: a second game on the folder changes nothing.
    std::string lockRefused;
    std::unique_ptr<FolderLock> folderLock =
        data.ok() ? FolderLock::Acquire(data.path(), &lockRefused) : nullptr;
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
    std::unique_ptr<OffsetWallClock> devClock;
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
    App app(o.app);
    if (!app.Init()) return 1;
    World& world = app.world();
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
    scene.quit = [&app] { app.Quit(); };
    scene.stepShots = o.stepShots;
    scene.screenshot = [&app](std::string path) { app.RequestScreenshot(std::move(path)); };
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
    int code = app.Run();
    WallClock::SetCurrent(nullptr);
    Preferences::CloseShared();
    Log::Info("Woodshop stopped");
    Log::SetFile("");
    return code;
}
