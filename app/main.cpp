// woodshop: the game's executable.
#include "app/command_line.h"
#include "app/demo/demo_scene.h"
#include "engine/app/app.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

using namespace ws;

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    GameOptions& o = *parsed.options;

    DataFolder::OpenShared(DataFolder::ResolvePath(o.dataDir));
    const DataFolder& data = DataFolder::Shared();
    if (data.ok()) Log::SetFile(data.path() + "/woodshop.log");
    Log::Info("Woodshop starting; data folder " + data.path());
    Preferences::OpenShared(data.path());
    if (o.seed) Random::Seed(*o.seed);

    App app(o.app);
    if (!app.Init()) return 1;
    World& world = app.world();
    // Whatever the game changed is on disk before the OS may suspend or end us.
    world.onApplicationPause.Add([](bool paused) {
        if (paused) Preferences::Shared().Save();
    });
    world.onApplicationQuit.Add([] { Preferences::Shared().Save(); });

    world.RegisterScene(kDemoScene, BuildDemoScene);
    const std::string first = o.demo.empty() ? kDemoScene : o.demo;
    if (!world.LoadScene(first)) {
        Log::Error("No scene named '" + first + "'; starting the demo");
        world.LoadScene(kDemoScene);
    }
    int code = app.Run();
    Preferences::CloseShared();
    Log::Info("Woodshop stopped");
    Log::SetFile("");
    return code;
}
