/*
 * Turns a JSON file into the lathe's scene values, all or nothing. LoadWoodturningScene checks the
 * text, then Read fills a set of values that starts out with the built-in ones and notes any
 * fault. A fault at any stage goes through one refusal that logs the reason and returns untouched
 * defaults. WoodturningScene keeps the result for the game.
 */
#include "woodturning/level/woodturning_scene.h"

#include <nlohmann/json.hpp>

#include "core/catalogue/catalogue_fields.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"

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
    // The last two numbers are the accepted range, here 0.5 to 20; a value outside it is a fault
    // for the whole file and isn't clamped.
    log.Float("height", v.logHeight, 0.5f, 20);
    log.Int("segments", v.logSegments, 8, 256);
    cut.Float("rotateSpeed", v.rotateSpeed, 0, 20000);
    // Tested with Has first, because an absent member is fine and keeps its default while one of
    // another kind, such as 1 or "true", is a fault.
    if (cut.Has("showTopProjection")) {
        if (!cut.raw()["showTopProjection"].is_boolean())
            cut.Fail("'showTopProjection' should be true or false");
        else
            v.showTopProjection = cut.raw()["showTopProjection"].get<bool>();
    }
    cut.Vector("chiselStartPosition", v.chiselStartPosition);
    cut.Float("turningVolume", v.turningVolume, 0, 1);
    camera.Float("fieldOfView", v.fieldOfView, 5, 120);
    camera.Float("viewWidth", v.viewWidth, 1, 200);
    camera.Float("viewHeight", v.viewHeight, 1, 200);
    camera.Vector("viewCenter", v.viewCenter);
    camera.Color("background", v.background);
    outline.Color("color", v.outlineColor);
    outline.Float("width", v.outlineWidth, 0.005f, 1);
    projection.Vector("position", v.projectionPosition);
    projection.Float("scale", v.projectionScale, 0.01f, 5);
    projection.Color("color", v.projectionColor);
    projection.Color("outlineColor", v.projectionOutlineColor);
    table.Float("depth", v.tableDepth, 0, 100);
    table.Color("tint", v.tableTint);
    table.Float("vignette", v.tableVignette, 0, 1);
    table.Vector("vignetteSize", v.tableVignetteSize);
    // Checked after reading because both half-axes must be above zero: (9, 0) is refused, while
    // the default (9, 15) passes.
    if (v.tableVignetteSize.x <= 0 || v.tableVignetteSize.y <= 0)
        table.Fail("'vignetteSize' should be positive both ways");
}

}  // namespace

WoodturningSceneValues LoadWoodturningScene(const std::string& path) {
    const WoodturningSceneValues defaults;
    auto refuse = [&](const std::string& why) {
        Log::Error("Scene file " + path + " can't be used (" + why + "); the lathe uses its built-in values");
        return defaults;
    };
    std::optional<std::string> text = ReadFileText(path);
    if (!text) return refuse("it can't be read");
    // The false turns exceptions off, so malformed text comes back as a discarded value to test
    // for.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return refuse("it is not JSON");
    if (!json.is_object()) return refuse("it should hold one object");
    WoodturningSceneValues values;
    CatalogueFault fault;
    EntryFields fields(json, "woodturning", fault);
    Read(fields, values);
    if (fault.found()) return refuse(fault.what);
    return values;
}

const WoodturningSceneValues& WoodturningScene() {
    // Loaded on the first call and kept until the program ends, so edits to the file show only
    // after a restart, and a refusal is logged once.
    static const WoodturningSceneValues values =
        LoadWoodturningScene(std::string(WOODSHOP_ASSETS_DIR) + "/scenes/woodturning.json");
    return values;
}

}  // namespace ws
