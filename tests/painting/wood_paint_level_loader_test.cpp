// The colouring boards' files: the shipped ones, a bad one skipped with a line naming it, and
// outlines of either winding filled.
#include "painting/wood_paint_level_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/render/mesh.h"
#include "engine/world.h"
#include "engine/storage/file_io.h"
#include "painting/color_polygon.h"
#include "painting/painting_scene.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

// The good board that sits beside each bad one. Its four points run up the left side first, which
// is clockwise with y pointing up.
const char* kSquare = R"({"name": "square", "areas": [{"name": "a", "paths": [[[0, 0], [0, 1], [1, 1], [1, 0]]]}]})";

TEST(WoodPaintLevelLoader, TheShippedBoardsLoadWithThreeToEightAreas) {
    // The error count belongs to the whole log, so each test compares it with the count taken just
    // before its own load.
    const int errors = Log::Count(LogLevel::Error);
    WoodPaintLevels levels = LoadWoodPaintLevels(std::string(WOODSHOP_ASSETS_DIR) + "/levels/painting", kPaintBoardRadius);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
    ASSERT_GE(levels.size(), 6u);
    std::vector<std::string> names;
    for (const auto& level : levels) {
        names.push_back(level->name);
        EXPECT_GE(level->coloringAreaProperties.size(), 3u) << level->name;
        EXPECT_LE(level->coloringAreaProperties.size(), 8u) << level->name;
    }
    // Order counts as well as content: a board added, renamed or moved fails here until this list
    // is changed to match.
    EXPECT_EQ(names, (std::vector<std::string>{"flowers", "fish", "landscape", "mandala", "bird", "house"}));
}

TEST(WoodPaintLevelLoader, ABadBoardIsSkippedWithOneLineNamingItsFileAndFault) {
    struct Case {
        const char* name;
        const char* text;
        const char* fault;
    };
    // Each fault is a piece of text the logged line must contain. Areas, paths and points are
    // counted from 1 there, so the lone [1] in second place is point 2. In the offset case the
    // outline itself stays within 1.5 of the origin; only adding 4.5 carries its corner (1, 1) out
    // to (5.5, 1). In the crossing case the first and third edges meet at (0.5, 0.5).
    const Case cases[] = {
        {"not json", "{\"name\": ", "not valid JSON"},
        {"no name", R"({"areas": []})", "'name'"},
        {"no areas", R"({"name": "x"})", "'areas'"},
        {"a path of two points", R"({"name": "x", "areas": [{"paths": [[[0, 0], [1, 1]]]}]})",
         "area 1, path 1: it has 2 points"},
        {"a point that isn't two numbers", R"({"name": "x", "areas": [{"paths": [[[0, 0], [1], [1, 1]]]}]})",
         "point 2 is not two numbers"},
        {"off the board", R"({"name": "x", "areas": [{"name": "sun", "paths": [[[0, 0], [0, 6], [1, 6]]]}]})",
         "area 1 ('sun'), path 1: point 2 lies off the board"},
        {"placed off the board", R"({"name": "x", "offset": [4.5, 0], "areas": [{"paths": [[[0, 0], [0, 1], [1, 1]]]}]})",
         "lies off the board"},
        {"a crossing outline", R"({"name": "x", "areas": [{"paths": [[[0, 0], [1, 1], [1, 0], [0, 1]]]}]})",
         "crosses itself"},
        {"nothing to paint", R"({"name": "x", "areas": [{"paths": []}]})", "nothing to paint"},
        {"a bad colour", R"({"name": "x", "areas": [{"color": "red", "paths": []}]})", "'color'"},
    };
    for (const Case& c : cases) {
        // A new folder for every case keeps the earlier bad files out, so exactly one new error is
        // expected.
        TempFolder folder;
        const std::string bad = folder.path + "/02_bad.json";
        ASSERT_TRUE(WriteFileAtomic(folder.path + "/01_good.json", kSquare));
        ASSERT_TRUE(WriteFileAtomic(bad, c.text));
        const int errors = Log::Count(LogLevel::Error);
        WoodPaintLevels levels = LoadWoodPaintLevels(folder.path, kPaintBoardRadius);
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1) << c.name;
        // This reads only the newest log line, so anything logged after the bad board's error
        // during the load would break both text checks.
        EXPECT_NE(Log::Last().find(bad), std::string::npos) << c.name << ": " << Log::Last();
        EXPECT_NE(Log::Last().find(c.fault), std::string::npos) << c.name << ": " << Log::Last();
        ASSERT_EQ(levels.size(), 1u) << c.name << ": the good board still loads";
        EXPECT_EQ(levels[0]->name, "square");
    }
}

TEST(WoodPaintLevelLoader, AnOutlineOfEitherWindingIsTurnedClockwiseAndFillsWhole) {
    TempFolder folder;
    // The same pentagon both ways round.
    const std::string file = folder.path + "/board.json";
    // The second list is the first read backwards, point for point. The comparison below needs
    // that: the same pentagon started from another corner would give a different list even with
    // the same winding.
    ASSERT_TRUE(WriteFileAtomic(file, R"({"name": "both", "areas": [
        {"name": "anticlockwise", "paths": [[[0, 0], [2, 0], [3, 1.5], [1, 3], [-1, 1.5]]]},
        {"name": "clockwise", "paths": [[[-1, 1.5], [1, 3], [3, 1.5], [2, 0], [0, 0]]]}]})"));
    // Here the loader gets the path of a single file, where the other tests give it a folder.
    WoodPaintLevels levels = LoadWoodPaintLevels(file, kPaintBoardRadius);
    ASSERT_EQ(levels.size(), 1u);
    const auto& areas = levels[0]->coloringAreaProperties;
    EXPECT_EQ(areas[0].paths[0].points, areas[1].paths[0].points) << "turned round to the one winding";
    for (const ColoringAreaProperty& area : areas) {
        World world;
        ColorPolygon& polygon = world.CreateGameObject("area").AddComponent<ColorPolygon>();
        std::shared_ptr<Mesh> mesh = polygon.GetMesh({area.paths[0].points});
        // A simple outline of n points splits into n - 2 triangles, so five points give 3
        // triangles of 3 indices each.
        EXPECT_EQ(mesh->indices.size(), 9u) << area.name << ": three triangles fill a pentagon";
    }
}

}  // namespace
}  // namespace ws
