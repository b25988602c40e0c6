// The carving set's scene file: the shipped one is used as it stands, a changed value is read, and
// a file that can't be used is refused whole, named in the log, with the built-in values in its place.
#include <gtest/gtest.h>

#include <functional>

#include "carving/carving_scene.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "tests/core/data/scene_file_edits.h"

namespace ws {
namespace {

using nlohmann::json;

TEST(CarvingSceneTest, TheShippedFileLoadsWithoutComplaint) {
    CarvingSceneValues v = LoadQuietly(LoadCarvingScene, ShippedSceneFile("carving"));
    // The bench lies under the board, and a piece's flight ends where the step's lift delta says.
    EXPECT_LT(v.benchTop, WoodCarveCutStep::kBoardLocalPosition.y);
    EXPECT_FLOAT_EQ(v.pieceLiftVertical.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(v.pieceLiftHorizontal.Evaluate(1), 1);
}

// Each case changes one member of the shipped file by its JSON pointer and looks for the new value
// in the loaded struct. A case proves something only while its value differs from the shipped one.
TEST(CarvingSceneTest, AChangedValueIsRead) {
    TempFolder folder;
    struct Case {
        SceneEdit edit;
        std::function<bool(const CarvingSceneValues&)> read;
    };
    const Case cases[] = {
        {{"/bench/size", json::array({100, 2, 150})},
         [](const CarvingSceneValues& v) { return v.benchSize == Vector3(100, 2, 150); }},
        {{"/cutter/segments", 16}, [](const CarvingSceneValues& v) { return v.cutterSegments == 16; }},
        {{"/shavings/colors", json::array({"#FF0000", "#0000FF"})},
         [](const CarvingSceneValues& v) {
             // The first colour becomes the range's min and the second its max. FF reads as 1, and
             // six digits without alpha give an alpha of 1.
             return v.shavings.color.min == Color(1, 0, 0, 1) && v.shavings.color.max == Color(0, 0, 1, 1);
         }},
        {{"/shavings/lifetime", json::array({0.5, 0.5})},
         [](const CarvingSceneValues& v) {
             // Equal ends are a valid range; only a reversed one is refused, as the test below
             // shows.
             return v.shavings.lifetime.min == 0.5f && v.shavings.lifetime.max == 0.5f;
         }},
        {{"/sound/seed", 9}, [](const CarvingSceneValues& v) { return v.sound.seed == 9; }},
        {{"/camera/viewWidth", 40}, [](const CarvingSceneValues& v) { return v.camera.width == 40; }},
        {{"/pieceLift/vertical", json::parse(R"([{"t": 0, "v": 0}, {"t": 1, "v": 2, "in": 1}])")},
         [](const CarvingSceneValues& v) {
             // Tangents may be left out: the first key names none and the second only its "in". At
             // t = 1 the curve gives the last key's value, 2.
             return v.pieceLiftVertical.length() == 2 && v.pieceLiftVertical.keys()[1].inTangent == 1 &&
                    v.pieceLiftVertical.Evaluate(1) == 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit.pointer);
        // The case's index in the array, which works because `c` is a reference into it: the
        // second case writes scene_1.json.
        const std::string name = "scene_" + std::to_string(&c - cases) + ".json";
        EXPECT_TRUE(
            c.read(LoadQuietly(LoadCarvingScene, WriteEditedScene(folder, "carving", {c.edit}, name))));
    }
}

TEST(CarvingSceneTest, AFileThatCantBeUsedGivesTheBuiltInValues) {
    TempFolder folder;
    // A case has either an edit to the shipped file or, with nullopt, the file's raw text;
    // "missing" has neither. An edit to nullopt takes the member out.
    const BrokenScene cases[] = {
        {"missing", std::nullopt},
        {"not JSON", std::nullopt, "{\"bench\": {"},
        {"not one object", std::nullopt, "[1, 2]"},
        {"a member left out", SceneEdit{"/button/capColor", std::nullopt}},
        {"a section left out", SceneEdit{"/pieceLift", std::nullopt}},
        {"a number of the wrong kind", SceneEdit{"/cutter/diameter", "wide"}},
        {"a whole number that isn't", SceneEdit{"/cutter/segments", 10.5}},
        {"a size of three numbers given two", SceneEdit{"/bench/size", json::array({1, 2})}},
        {"a bench of no height", SceneEdit{"/bench/size", json::array({120, 0, 160})}},
        {"a range the wrong way round", SceneEdit{"/shavings/speed", json::array({8, 3})}},
        {"three particle colours",
         SceneEdit{"/shavings/colors", json::array({"#FFFFFF", "#FFFFFF", "#FFFFFF"})}},
        {"a curve key without its value", SceneEdit{"/pieceLift/horizontal", json::parse(R"([{"t": 0}])")}},
        {"a curve of no keys", SceneEdit{"/pieceLift/horizontal", json::array()}},
    };
    // A valid change that goes in along with the fault. A loader that kept the good parts of a bad
    // file would return 99 here instead of the built-in value.
    const SceneEdit marker{"/bench/centerZ", 99};
    // A default-constructed struct holds the built-in values.
    const CarvingSceneValues defaults;
    for (const BrokenScene& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "scene_" + std::to_string(&c - cases) + ".json";
        CarvingSceneValues v =
            LoadRefused(LoadCarvingScene, WriteBrokenScene(folder, "carving", c, marker, name), c);
        EXPECT_EQ(v.benchCenterZ, defaults.benchCenterZ);
        EXPECT_EQ(v.benchSize, defaults.benchSize);
        // Compared by number of keys, which is enough to catch the empty curve of the last case
        // getting through.
        EXPECT_EQ(v.pieceLiftHorizontal.length(), defaults.pieceLiftHorizontal.length());
    }
}

}  // namespace
}  // namespace ws
