/*
 * Reads the clean step's scene file into CleanSceneValues through the loader the scene files
 * share, with limits on its numbers. CleanScene loads the file at its first call and hands out the
 * same values from then on.
 */
#include "carving/clean/clean_scene.h"

#include "core/data/scene_file.h"

namespace ws {

namespace {

void Read(EntryFields& f, CleanSceneValues& v) {
    EntryFields surface = f.Object("surface");
    EntryFields clip = f.Object("clip");
    EntryFields grid = f.Object("grid");
    EntryFields plane = f.Object("plane");
    EntryFields dust = f.Object("dustEffect");
    surface.Float("depth", v.surfaceDepth, 0.01f, 2);
    surface.Color("color", v.surfaceColor);
    surface.Color("edgeColor", v.surfaceEdgeColor);
    clip.Float("radius", v.clipRadius, 0.1f, 10);
    clip.Int("segments", v.clipSegments, 3, 64);
    grid.Int("resolution", v.gridResolution, 1, 100);
    grid.Vector("offset", v.gridOffset);
    grid.Float("padding", v.gridPadding, 0.01f, 100);
    plane.Float("height", v.planeHeight, -50, 50);
    plane.Vector("clipOffset", v.clipOffset);
    // The look of the particles comes from the member "dust", while their rate and floor come from
    // "dustEffect"; in the file the two must stay apart under these names.
    ReadParticleLook(f, "dust", v.dust);
    dust.Float("rate", v.dustRate, 0, 1000);
    dust.Float("floor", v.dustFloor, -50, 50);
    ReadLoopSound(f, "sound", v.sound);
}

}  // namespace

CleanSceneValues LoadCleanScene(const std::string& path) {
    return LoadSceneValues<CleanSceneValues>(path, {"carving_clean", "the clean step"}, Read);
}

const CleanSceneValues& CleanScene() {
    static const CleanSceneValues values = LoadCleanScene(ShippedSceneFile("carving_clean"));
    return values;
}

}  // namespace ws
