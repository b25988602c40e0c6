// The laser set's scene file: the shipped one is used as it stands, a changed value is read, and a
// file that can't be used is refused whole, named in the log, with the built-in values in its place.
#include <gtest/gtest.h>

#include <functional>

#include "laser/laser_scene.h"
#include "laser/wood_laser_cut_step.h"
#include "tests/core/data/scene_file_edits.h"

namespace ws {
namespace {

using nlohmann::json;

TEST(LaserSceneTest, TheShippedFileLoadsWithoutComplaint) {
    LaserSceneValues v = LoadQuietly(LoadLaserScene, ShippedSceneFile("laser"));
    // The camera looks at the board's face, and the cut is narrower than the guide line it follows.
    EXPECT_FLOAT_EQ(v.camera.target.y, WoodLaserCutStep::kBoardSurface);
    EXPECT_LT(v.cutDiameter, 2 * WoodLaserCutStep::kGuideWidth);
    EXPECT_FLOAT_EQ(v.pieceLiftVertical.Evaluate(1), 1);
}

TEST(LaserSceneTest, AChangedValueIsRead) {
    TempFolder folder;
    struct Case {
        SceneEdit edit;
        std::function<bool(const LaserSceneValues&)> read;
    };
    const Case cases[] = {
        {{"/camera/target", json::array({1, 2, 3})},
         [](const LaserSceneValues& v) { return v.camera.target == Vector3(1, 2, 3); }},
        {{"/guideLine/color", "#00FF00"},
         [](const LaserSceneValues& v) { return v.guideColor == Color(0, 1, 0, 1); }},
        {{"/sparks/rate", 30}, [](const LaserSceneValues& v) { return v.sparksRate == 30; }},
        {{"/sparks/colors", json::array({"#FFFFFF"})},
         [](const LaserSceneValues& v) { return v.sparks.color.min == v.sparks.color.max; }},
        {{"/hum/volume", 0.1}, [](const LaserSceneValues& v) { return v.hum.volume == 0.1f; }},
        {{"/light/euler", json::array({40, 0, 0})},
         [](const LaserSceneValues& v) { return v.light.euler == Vector3(40, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.pointer);
        const std::string name = "scene_" + std::to_string(&c - cases) + ".json";
        EXPECT_TRUE(c.read(LoadQuietly(LoadLaserScene, WriteEditedScene(folder, "laser", {c.edit}, name))));
    }
}

TEST(LaserSceneTest, AFileThatCantBeUsedGivesTheBuiltInValues) {
    TempFolder folder;
    const BrokenScene cases[] = {
        {"missing", std::nullopt},
        {"not JSON", std::nullopt, "{\"table\": 400,"},
        {"a member left out", SceneEdit{"/sparks/rate", std::nullopt}},
        {"a section of the wrong kind", SceneEdit{"/camera", 62}},
        {"a pitch out of range", SceneEdit{"/camera/pitch", 120}},
        {"a colour that isn't one", SceneEdit{"/table/color", "grey"}},
        {"a seed below zero", SceneEdit{"/hum/seed", -1}},
        {"a curve key that isn't one", SceneEdit{"/pieceLift/vertical", json::array({0, 1})}},
    };
    const SceneEdit marker{"/table/size", 50};
    const LaserSceneValues defaults;
    for (const BrokenScene& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "scene_" + std::to_string(&c - cases) + ".json";
        LaserSceneValues v =
            LoadRefused(LoadLaserScene, WriteBrokenScene(folder, "laser", c, marker, name), c);
        EXPECT_EQ(v.tableSize, defaults.tableSize);
        EXPECT_EQ(v.camera.pitch, defaults.camera.pitch);
        EXPECT_EQ(v.sparksRate, defaults.sparksRate);
    }
}

}  // namespace
}  // namespace ws
