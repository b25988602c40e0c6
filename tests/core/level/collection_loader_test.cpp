/*
 * Runs the pattern and level loaders over fixture files, a folder written on the spot and the
 * shipped assets. The tests note the log's error count before a load and compare it afterwards, so
 * a fault that goes unreported fails just as one reported twice does. A bad pattern file yields
 * nothing, while a folder of levels loses only its bad files. A level's pictures are not part of
 * loading; they are drawn when first asked for.
 */
#include "core/level/collection_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/level/level_paint.h"
#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/storage/file_io.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

std::string Fixture(const std::string& name) {
    return std::string(WOODSHOP_TEST_DATA_DIR) + "/collections/" + name;
}

std::string Asset(const std::string& name) {
    return std::string(WOODSHOP_ASSETS_DIR) + "/" + name;
}

TEST(CollectionLoader, ReadsPatternsAndLevelsInFileOrder) {
    PatternCollection patterns = LoadPatternCollection(Fixture("patterns_good.json"));
    ASSERT_EQ(patterns.GetCount(), 2);
    EXPECT_EQ(patterns.GetPatternPrefabAtIndex(0)->name, "cone");
    EXPECT_EQ(patterns.GetPatternPrefabAtIndex(0)->points,
              (std::vector<Vector2>{{-2, 0}, {-2, 1}, {2, 0.25f}, {2, 0}}));
    // Both lookups must give the same stored object, not equal copies; the next line shows that
    // names match by exact case.
    EXPECT_EQ(patterns.GetPatternPrefab("drum"), patterns.GetPatternPrefabAtIndex(1));
    EXPECT_EQ(patterns.GetPatternPrefab("Drum"), nullptr);

    LevelCollection levels = LoadLevelCollection(Fixture("levels_good.json"));
    ASSERT_EQ(levels.levelPrefabs.size(), 2u);
    const LevelProperty& arrow = *levels.Get(1);
    EXPECT_EQ(arrow.name, "arrow");
    EXPECT_EQ(arrow.spriteSize, Vector2(6, 4));
    EXPECT_EQ(arrow.center, Vector2(0.5f, 0.25f));
    EXPECT_EQ(arrow.points.size(), 7u);
    EXPECT_EQ(arrow.points.back(), Vector2(-3, 1));
}

TEST(CollectionLoader, RefusesAMalformedPatternFileWholeAndSkipsABadLevelNamingIt) {
    struct Case {
        const char* file;
        bool patterns;
        const char* fault;  // part of the error line
    } cases[] = {
        {"patterns_not_json.json", true, "not valid JSON"},
        {"patterns_missing_points.json", true, "entry 2 ('drum') has no 'points'"},
        {"patterns_bad_point.json", true, "point 3 is not two numbers"},
        {"patterns_off_axis.json", true, "start and end on the axis"},
        {"patterns_same_name.json", true, "repeats the name"},
        {"levels_two_points.json", false, "entry 1 ('line') has 2 points"},
        {"levels_center_outside.json", false, "'center' lies outside"},
        {"levels_not_a_list.json", false, "should hold a list but holds object"},
        {"levels_bad_size.json", false, "'spriteSize' should be two numbers"},
        {"no_such_file.json", false, "can't be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        int errors = Log::Count(LogLevel::Error);
        int loaded = c.patterns ? LoadPatternCollection(Fixture(c.file)).GetCount()
                                : static_cast<int>(LoadLevelCollection(Fixture(c.file)).levelPrefabs.size());
        // Holds for the level files as well, so a level fixture added to this table must contain
        // no level that loads.
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
        EXPECT_NE(Log::Last().find(c.file), std::string::npos) << Log::Last();
        EXPECT_NE(Log::Last().find(c.fault), std::string::npos) << Log::Last();
    }
}

// One level file a level, played in the order of the file names; a bad or broken file costs only
// its own level, with a line naming the file and why.
TEST(CollectionLoader, AFolderLoadsItsGoodLevelsInFileNameOrder) {
    TempFolder folder;
    // ASSERT_TRUE returns from this lambda only, so a failed write marks the test as failed but
    // the lines after the call still run.
    auto write = [&](const std::string& name, const std::string& text) {
        ASSERT_TRUE(WriteFileAtomic(folder / name, text));
    };
    // Members without the braces, so each file below can put its own name in front and further
    // members behind. The corners at 4 fill the 8 by 8 sprite exactly.
    const std::string square =
        R"("spriteSize": [8, 8], "center": [0, 0], "points": [[-4, -4], [4, -4], [4, 4], [-4, 4]])";
    // Written first but expected last, so the order can't come from when the files were made.
    write("10_late.json", R"({"name": "late", )" + square + "}");
    write("02_early.json",
          R"({"name": "early", "color": "#CC3322", )" + square +
              R"(, "details": [{"name": "eye", "color": "#112233", "points": [[0, 0], [1, 0], [1, 1]]}]})");
    // The first edge runs along one diagonal and the third along the other, so they cross at (0,
    // 0). The centre is (1, 0), inside the right-hand triangle, rather than on the crossing
    // itself.
    write("03_crossed.json", R"({"name": "crossed", "spriteSize": [8, 8], "center": [1, 0],
                                  "points": [[-4, -4], [4, 4], [4, -4], [-4, 4]]})");
    write("04_broken.json", R"({"name": "broken", )");
    // Sorts after 02_early.json, so this is the copy that gets refused and the earlier file keeps
    // the name.
    write("05_twin.json", R"({"name": "early", )" + square + "}");
    write("06_bad_detail.json",
          R"({"name": "odd", )" + square + R"(, "details": [{"color": "red", "points": []}]})");
    std::string circle;  // far more points than any outline is drawn with
    // Spaces the points evenly on a circle of radius 3.9, within the sprite's half size of 4, so
    // it is the number of points that gets the file refused: 10000 against a limit of 1000.
    for (int i = 0; i < 10000; ++i)
        circle += (i ? ", [" : "[") + std::to_string(3.9 * std::cos(i * 6.2831853 / 10000)) + ", " +
                  std::to_string(3.9 * std::sin(i * 6.2831853 / 10000)) + "]";
    write("07_huge.json",
          R"({"name": "huge", "spriteSize": [8, 8], "center": [0, 0], "points": [)" + circle + "]}");
    // Must add nothing to the levels or to the error count: a file that isn't .json is passed over
    // silently.
    write("notes.txt", "not a level");

    int errors = Log::Count(LogLevel::Error);
    // Five errors are expected and Last() gives only one line, so the log goes to a file during
    // the load. That file lies in the folder being loaded and, like notes.txt, must not be taken
    // for a level.
    Log::SetFile(folder / "log.txt");
    LevelCollection levels = LoadLevelCollection(folder.path);
    Log::SetFile("");
    ASSERT_EQ(levels.levelPrefabs.size(), 2u);
    EXPECT_EQ(levels.Get(0)->name, "early");
    EXPECT_EQ(levels.Get(1)->name, "late");
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 5) << "one line for each bad file";
    const std::string log = ReadFileText(folder / "log.txt").value_or("");
    for (const char* line :
         {"03_crossed.json': level 'crossed': the outline crosses itself",
          "04_broken.json' is refused: it is not valid JSON", "05_twin.json': level 'early' repeats the name",
          "06_bad_detail.json': level 'odd', detail 1: 'color' should be a colour",
          "07_huge.json': level 'huge': it has 10000 points; an outline may have at most 1000"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;

    const LevelProperty& loaded = *levels.Get(0);
    EXPECT_FALSE(loaded.HasPictures()) << "loading draws nothing: a run plays a few of the levels";
    const LevelPictures& early = loaded.Pictures();
    EXPECT_TRUE(loaded.HasPictures());
    EXPECT_EQ(&loaded.Pictures(), &early) << "drawn once";
    ASSERT_EQ(early.maskTextures.size(), 2u) << "the body, then the eye";
    ASSERT_EQ(early.maskColors.size(), 2u);
    // 0xCC is 204, and 204 / 255 = 0.8: the first mask carries the red of the body's #CC3322, not
    // that of the eye.
    EXPECT_NEAR(early.maskColors[0].r, 0xCC / 255.0f, 1e-6f);
    EXPECT_EQ(early.shadowTextures.size(), 1u);
    EXPECT_EQ(early.decorTextures.size(), 1u);
    ASSERT_TRUE(early.fullTexture);
    EXPECT_TRUE(levels.Get(1)->Pictures().maskTextures.empty()) << "no colour given, nothing to spray";
}

TEST(CollectionLoader, AnEmptyCollectionRefusesLookupsWithoutCrashing) {
    PatternCollection patterns = LoadPatternCollection(Fixture("patterns_not_json.json"));
    LevelCollection levels = LoadLevelCollection(Fixture("levels_not_a_list.json"));
    // Read after the two failed loads, so their own errors don't count; the three lookups below
    // add one each.
    int errors = Log::Count(LogLevel::Error);
    EXPECT_EQ(patterns.GetPatternPrefab(3), nullptr);
    EXPECT_EQ(patterns.GetPatternPrefabAtIndex(-1), nullptr);
    EXPECT_EQ(levels.GetLevelAtIndex(0), nullptr);
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 3);
}

// The shipped targets must fit the blank log (10 long, radius 4, centred on the origin), and the
// shipped outlines their sprite size, or a level can't be finished.
TEST(CollectionLoader, ShippedFilesLoadAndFitTheirWorkpieces) {
    int errors = Log::Count(LogLevel::Error);
    for (const char* file : {"patterns/common.json", "patterns/special.json"}) {
        SCOPED_TRACE(file);
        PatternCollection patterns = LoadPatternCollection(Asset(file));
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        EXPECT_GE(patterns.GetCount(), file == std::string("patterns/common.json") ? 5 : 2);
        for (const auto& pattern : patterns.patternConstructors)
            for (const Vector2& p : pattern->points) {
                // Half of the length 10 is 5, and a target may reach right to the ends. The radius
                // must stay strictly below 4, so every target is thinner than the blank.
                EXPECT_LE(std::abs(p.x), 5.0f) << pattern->name;
                EXPECT_LT(p.y, 4.0f) << pattern->name;
            }
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
}

// Every shipped outline passes the checks (a skipped one would log), the saved level numbers still
// land on the first shapes, and every level brings a picture for each of its colours.
TEST(CollectionLoader, ShippedLevelsAllLoadWithTheirPaint) {
    struct Case {
        const char* folder;
        std::vector<std::string> first;
    } cases[] = {
        {"levels/carving", {"heart", "star", "fish"}},
        {"levels/laser", {"leaf", "house", "cloud"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        int errors = Log::Count(LogLevel::Error);
        LevelCollection levels = LoadLevelCollection(Asset(c.folder));
        EXPECT_EQ(Log::Count(LogLevel::Error), errors) << Log::Last();
        ASSERT_GE(levels.levelPrefabs.size(), 8u);
        // Only the first three names are pinned, so levels may be added behind them, but a new
        // file whose name sorts ahead of these would shift the saved numbers.
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(levels.Get(static_cast<int>(i))->name, c.first[i]);
        for (const auto& level : levels.levelPrefabs) {
            SCOPED_TRACE(level->name);
            const LevelPictures& pictures = level->Pictures();
            EXPECT_FALSE(pictures.maskTextures.empty());
            EXPECT_EQ(pictures.maskTextures.size(), pictures.maskColors.size());
            ASSERT_TRUE(pictures.fullTexture);
            // The picture fills most of its outline's box: a shape drawn far off or flipped would not.
            const auto& full = static_cast<const Texture2D&>(*pictures.fullTexture).image();
            const LevelPaintFrame frame;
            const Vector2 centre = frame.ToTexel(level->center, level->spriteSize);
            // ToTexel turns the level's centre into picture coordinates with the default frame,
            // and the casts pick the pixel there. Alpha must be exactly 1, so a centre that falls
            // on a gap or a half-covered edge fails.
            EXPECT_EQ(full.GetPixel(int(centre.x), int(centre.y)).a, 1.0f);
        }
    }
}

}  // namespace
}  // namespace ws
