/*
 * Turns the lathe's scene file into one set of values. Read names each member with its permitted
 * range, LoadWoodturningScene passes it to the shared loader as a callback, and WoodturningScene
 * keeps the result for the rest of the run.
 */
#include "woodturning/level/woodturning_scene.h"

#include "core/data/scene_file.h"

namespace ws {

namespace {

void Read(EntryFields& f, WoodturningSceneValues& v) {
    EntryFields log = f.Object("log");
    EntryFields cut = f.Object("cut");
    EntryFields camera = f.Object("camera");
    EntryFields outline = f.Object("outline");
    EntryFields projection = f.Object("projection");
    EntryFields table = f.Object("table");
    // Each read gives up once an earlier one failed, so the first fault is the one reported.
    log.Float("width", v.logWidth, 1, 50);
    log.Float("height", v.logHeight, 0.5f, 20);
    log.Int("segments", v.logSegments, 8, 256);
    // Zero is allowed and leaves the log standing still.
    cut.Float("rotateSpeed", v.rotateSpeed, 0, 20000);
    cut.Bool("showTopProjection", v.showTopProjection);
    cut.Vector("chiselStartPosition", v.chiselStartPosition);
    cut.Float("turningVolume", v.turningVolume, 0, 1);
    camera.Float("fieldOfView", v.fieldOfView, 5, 120);
    camera.Float("viewWidth", v.viewWidth, 1, 200);
    camera.Float("viewHeight", v.viewHeight, 1, 200);
    camera.Vector("viewCenter", v.viewCenter);
    camera.Color("background", v.background);
    outline.Color("color", v.outlineColor);
    // The lower limit is above zero, so a width of 0 is refused rather than drawing no outline at
    // all.
    outline.Float("width", v.outlineWidth, 0.005f, 1);
    projection.Vector("position", v.projectionPosition);
    projection.Float("scale", v.projectionScale, 0.01f, 5);
    projection.Color("color", v.projectionColor);
    projection.Color("outlineColor", v.projectionOutlineColor);
    table.Float("depth", v.tableDepth, 0, 100);
    table.Color("tint", v.tableTint);
    table.Float("vignette", v.tableVignette, 0, 1);
    table.Vector("vignetteSize", v.tableVignetteSize);
    // The vector read takes no range, so the sign is checked by hand: (9, 0) fails, because an
    // ellipse needs two positive half-axes.
    if (v.tableVignetteSize.x <= 0 || v.tableVignetteSize.y <= 0)
        table.Fail("'vignetteSize' should be positive both ways");
}

}  // namespace

WoodturningSceneValues LoadWoodturningScene(const std::string& path) {
    // A lathe file may leave members out: they keep their built-in values.
    const SceneFileReader reader{"woodturning", "the lathe", false};
    return LoadSceneValues<WoodturningSceneValues>(path, reader, Read);
}

const WoodturningSceneValues& WoodturningScene() {
    // Read on the first call only; later calls return the same object, so an edited file takes
    // effect at the next start.
    static const WoodturningSceneValues values = LoadWoodturningScene(ShippedSceneFile("woodturning"));
    return values;
}

}  // namespace ws
