// The clean step's scene file: the shipped one loads and fits the board (the grid spread evenly
// over it, the sander gliding on the layer's face), and one that can't be used is refused whole.
#include <gtest/gtest.h>

#include "carving/clean/clean_scene.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "tests/core/data/scene_file_edits.h"

namespace ws {
namespace {

using nlohmann::json;

TEST(CleanSceneTest, TheShippedFileLoadsAndFitsTheBoard) {
    const CleanSceneValues v = LoadQuietly(LoadCleanScene, ShippedSceneFile("carving_clean"));
    const float board = 30;
    const float span = v.gridPadding * static_cast<float>(v.gridResolution - 1);
    EXPECT_FLOAT_EQ(v.gridOffset.x + span + v.gridOffset.x, board) << "the grid's margins are even";
    EXPECT_FLOAT_EQ(v.gridOffset.y + span + v.gridOffset.y, board);
    EXPECT_LT(v.gridPadding / 2, v.clipRadius) << "a sweep along each row reaches every point";
    EXPECT_FLOAT_EQ(v.planeHeight, WoodCarveCutStep::kBoardLocalPosition.y + v.surfaceDepth);
    EXPECT_EQ(v.clipOffset, -Vector2(WoodCarveCutStep::kBoardLocalPosition.x, WoodCarveCutStep::kBoardLocalPosition.z));
    EXPECT_LT(v.dustFloor, v.planeHeight);
}

TEST(CleanSceneTest, AFileThatCantBeUsedGivesTheBuiltInValues) {
    TempFolder folder;
    const BrokenScene cases[] = {
        {"missing", std::nullopt},
        {"a member left out", SceneEdit{"/grid/padding", std::nullopt}},
        {"a grid of no points", SceneEdit{"/grid/resolution", 0}},
        {"a number of the wrong kind", SceneEdit{"/clip/radius", "wide"}},
    };
    const SceneEdit marker{"/plane/height", 9};
    const CleanSceneValues defaults;
    for (const BrokenScene& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "scene_" + std::to_string(&c - cases) + ".json";
        const CleanSceneValues v =
            LoadRefused(LoadCleanScene, WriteBrokenScene(folder, "carving_clean", c, marker, name), c);
        EXPECT_EQ(v.planeHeight, defaults.planeHeight);
        EXPECT_EQ(v.gridPadding, defaults.gridPadding);
    }
}

}  // namespace
}  // namespace ws
