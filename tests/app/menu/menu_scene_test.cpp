// The menu's scene file: the shipped one is used as it stands, a changed value is read, and a file
// that can't be used is refused whole, named in the log, with the built-in values in its place.
#include <gtest/gtest.h>

#include <functional>

#include "app/menu/menu_scene.h"
#include "tests/core/data/scene_file_edits.h"

namespace ws {
namespace {

using nlohmann::json;

TEST(MenuSceneTest, TheShippedFileLoadsWithoutComplaint) {
    MenuSceneValues v = LoadQuietly(LoadMenuScene, ShippedSceneFile("menu"));
    EXPECT_FALSE(v.wallColors.empty());
    // The log turns above the bench, and the kept pieces' turntable stands in front of the camera.
    EXPECT_GT(v.logPosition.y - v.logRadius, v.benchPosition.y);
    EXPECT_GT(v.collectionStand.z, v.cameraPosition.z);
}

TEST(MenuSceneTest, AChangedValueIsRead) {
    TempFolder folder;
    struct Case {
        SceneEdit edit;
        std::function<bool(const MenuSceneValues&)> read;
    };
    const Case cases[] = {
        {{"/wall/colors", json::parse(R"([{"light": "#FFFFFF", "dark": "#000000"}])")},
         [](const MenuSceneValues& v) {
             return v.wallColors.size() == 1 && v.wallColors[0].lightColor == Color(1) &&
                    v.wallColors[0].darkColor == Color(0, 0, 0, 1);
         }},
        {{"/bench/wood/seed", 12}, [](const MenuSceneValues& v) { return v.benchWood.seed == 12u; }},
        {{"/screen/laserCard", json::array({-200, -640})},
         [](const MenuSceneValues& v) { return v.laserCard == Vector2(-200, -640); }},
        {{"/setRaise", 0}, [](const MenuSceneValues& v) { return v.setRaise == 0; }},
        {{"/log/turnSeconds", 6}, [](const MenuSceneValues& v) { return v.logTurnSeconds == 6; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.pointer);
        const std::string name = "scene_" + std::to_string(&c - cases) + ".json";
        EXPECT_TRUE(c.read(LoadQuietly(LoadMenuScene, WriteEditedScene(folder, "menu", {c.edit}, name))));
    }
}

TEST(MenuSceneTest, AFileThatCantBeUsedGivesTheBuiltInValues) {
    TempFolder folder;
    const BrokenScene cases[] = {
        {"missing", std::nullopt},
        {"not JSON", std::nullopt, "menu"},
        {"a member left out", SceneEdit{"/topRow/cashCounter", std::nullopt}},
        {"a place of the wrong kind", SceneEdit{"/screen/startButton", "middle"}},
        {"no wall colours", SceneEdit{"/wall/colors", json::array()}},
        {"a wall colour pair short of one", SceneEdit{"/wall/colors/1/dark", std::nullopt}},
        {"a wall colour pair that isn't one", SceneEdit{"/wall/colors/0", "#FFFFFF"}},
        {"corner buttons of no size", SceneEdit{"/topRow/buttonSize", json::array({140, 0})}},
    };
    const SceneEdit marker{"/camera/fieldOfView", 30};
    const MenuSceneValues defaults;
    for (const BrokenScene& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "scene_" + std::to_string(&c - cases) + ".json";
        MenuSceneValues v = LoadRefused(LoadMenuScene, WriteBrokenScene(folder, "menu", c, marker, name), c);
        EXPECT_EQ(v.cameraFieldOfView, defaults.cameraFieldOfView);
        EXPECT_EQ(v.wallColors.size(), defaults.wallColors.size());
        EXPECT_EQ(v.cashCounter, defaults.cashCounter);
    }
}

}  // namespace
}  // namespace ws
