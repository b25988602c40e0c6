/*
 * Turns the carving scene file into CarvingSceneValues. Read opens the nested objects, then takes
 * the members one after another, passing the limits a number must keep along with its name.
 * LoadCarvingScene gives Read to the loader the scene files share, and CarvingScene keeps the
 * result for the whole run.
 */
#include "carving/carving_scene.h"

#include "core/data/scene_file.h"

namespace ws {

namespace {

void Read(EntryFields& f, CarvingSceneValues& v) {
    EntryFields bench = f.Object("bench");
    EntryFields cutter = f.Object("cutter");
    EntryFields button = f.Object("button");
    EntryFields machine = f.Object("machine");
    EntryFields camera = f.Object("camera");
    EntryFields lift = f.Object("pieceLift");
    // Each read gives up once an earlier one failed, so the first fault is the one reported.
    bench.Float("top", v.benchTop, -50, 50);
    ReadSize(bench, "size", v.benchSize);
    bench.Float("centerZ", v.benchCenterZ, -500, 500);
    bench.Color("color", v.benchColor);
    // The light, like the shavings and the sound further down, is read from the top level of the
    // file and not from one of the objects opened above.
    ReadLight(f, "light", v.light);
    cutter.Float("diameter", v.cutterDiameter, 0.05f, 10);
    cutter.Int("segments", v.cutterSegments, 3, 64);
    ReadParticleLook(f, "shavings", v.shavings);
    ReadLoopSound(f, "sound", v.sound);
    ReadSize(button, "baseSize", v.buttonBaseSize);
    button.Color("baseColor", v.buttonBaseColor);
    button.Float("capRadius", v.buttonCapRadius, 0.1f, 10);
    button.Float("capHeight", v.buttonCapHeight, 0.1f, 10);
    button.Color("capColor", v.buttonCapColor);
    machine.Vector("hiddenPosition", v.machineHiddenPosition);
    // 0 looks level across the bench and 90 straight down onto it.
    camera.Float("downAngle", v.cameraDownAngle, 0, 90);
    camera.Float("fieldOfView", v.camera.fieldOfView, 5, 120);
    camera.Float("viewWidth", v.camera.width, 1, 500);
    camera.Float("viewHeight", v.camera.height, 1, 500);
    camera.Color("background", v.camera.background);
    lift.Curve("vertical", v.pieceLiftVertical);
    lift.Curve("horizontal", v.pieceLiftHorizontal);
}

}  // namespace

CarvingSceneValues LoadCarvingScene(const std::string& path) {
    return LoadSceneValues<CarvingSceneValues>(path, {"carving", "the carving set"}, Read);
}

const CarvingSceneValues& CarvingScene() {
    // Loaded at the first call and then kept, so an edited file shows only after a restart.
    static const CarvingSceneValues values = LoadCarvingScene(ShippedSceneFile("carving"));
    return values;
}

}  // namespace ws
