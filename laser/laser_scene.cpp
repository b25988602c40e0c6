/*
 * Fills the laser set's values from a JSON scene file, section by section, over a struct that
 * starts out with the built-in defaults. LoadLaserScene reads the path it is given on each call.
 * LaserScene does so once, for the shipped file, and hands out that one result.
 */
#include "laser/laser_scene.h"

#include "core/data/scene_file.h"

namespace ws {

namespace {

void Read(EntryFields& f, LaserSceneValues& v) {
    EntryFields table = f.Object("table");
    EntryFields guide = f.Object("guideLine");
    EntryFields camera = f.Object("camera");
    EntryFields cut = f.Object("cut");
    EntryFields lift = f.Object("pieceLift");
    // Each read gives up once an earlier one failed, so the first fault is the one reported.
    table.Float("size", v.tableSize, 1, 10000);
    table.Color("color", v.tableColor);
    ReadLight(f, "light", v.light);
    guide.Color("color", v.guideColor);
    camera.Float("fieldOfView", v.camera.fieldOfView, 5, 120);
    camera.Float("viewWidth", v.camera.width, 1, 500);
    camera.Float("viewHeight", v.camera.height, 1, 500);
    camera.Vector("target", v.camera.target);
    camera.Float("pitch", v.camera.pitch, 1, 90);
    camera.Color("background", v.camera.background);
    cut.Float("diameter", v.cutDiameter, 0.05f, 10);
    cut.Int("segments", v.cutSegments, 3, 64);
    ReadParticleLook(f, "sparks", v.sparks);
    // The rate lies in the same "sparks" object as the look but is no part of ParticleLook, so it
    // is read on its own.
    f.Object("sparks").Float("rate", v.sparksRate, 0, 10000);
    ReadLoopSound(f, "hum", v.hum);
    lift.Curve("horizontal", v.pieceLiftHorizontal);
    lift.Curve("vertical", v.pieceLiftVertical);
}

}  // namespace

LaserSceneValues LoadLaserScene(const std::string& path) {
    return LoadSceneValues<LaserSceneValues>(path, {"laser", "the laser set"}, Read);
}

const LaserSceneValues& LaserScene() {
    // Loaded at the first call and kept until the program ends, so later edits to the file don't
    // show in a running game.
    static const LaserSceneValues values = LoadLaserScene(ShippedSceneFile("laser"));
    return values;
}

}  // namespace ws
