// The lathe's scene file: the shipped one is used as it stands, and one that can't be used is
// refused whole, named in the log, with the built-in values in its place.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "tests/engine/storage/temp_folder.h"
#include "woodturning/level/woodturning_scene.h"

namespace ws {
namespace {

TEST(WoodturningSceneTest, TheShippedFileLoadsWithoutComplaint) {
    const int errors = Log::Count(LogLevel::Error);
    WoodturningSceneValues v =
        LoadWoodturningScene(std::string(WOODSHOP_ASSETS_DIR) + "/scenes/woodturning.json");
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
    // The patterns are drawn for this blank, and the chisel parks below it and below the cut line.
    EXPECT_FLOAT_EQ(v.logWidth, 10);
    EXPECT_FLOAT_EQ(v.logHeight, 4);
    EXPECT_LT(v.chiselStartPosition.y, -6.3f);
    EXPECT_FLOAT_EQ(v.rotateSpeed, 4000);
}

TEST(WoodturningSceneTest, AFileThatCantBeUsedGivesTheBuiltInValues) {
    TempFolder folder;
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"log\": {"},
        {"not an object", "[1, 2]"},
        {"a section of the wrong kind", R"({"camera": 3})"},
        {"a number out of range", R"({"log": {"width": 10, "height": -1}})"},
        {"a colour that isn't one", R"({"outline": {"color": "white"}})"},
        {"a switch that isn't one", R"({"cut": {"showTopProjection": "yes", "rotateSpeed": 10}})"},
        {"a vignette of no size", R"({"table": {"vignetteSize": [9, 0]}})"},
    };
    const WoodturningSceneValues defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / (std::string("scene_") + std::to_string(&c - cases) + ".json");
        if (c.text) std::ofstream(path) << c.text;
        const int errors = Log::Count(LogLevel::Error);
        WoodturningSceneValues v = LoadWoodturningScene(path);
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
        EXPECT_EQ(v.logHeight, defaults.logHeight);
        EXPECT_EQ(v.rotateSpeed, defaults.rotateSpeed);
        EXPECT_EQ(v.showTopProjection, defaults.showTopProjection);
    }
}

TEST(WoodturningSceneTest, MembersLeftOutKeepTheirBuiltInValues) {
    TempFolder folder;
    const std::string path = folder / "scene.json";
    std::ofstream(path) << R"({"cut": {"rotateSpeed": 1000}, "camera": {"viewCenter": [1, -3]}})";
    WoodturningSceneValues v = LoadWoodturningScene(path);
    EXPECT_FLOAT_EQ(v.rotateSpeed, 1000);
    EXPECT_FLOAT_EQ(v.viewCenter.y, -3);
    EXPECT_FLOAT_EQ(v.logWidth, WoodturningSceneValues{}.logWidth);
}

}  // namespace
}  // namespace ws
