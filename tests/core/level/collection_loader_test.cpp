#include "core/level/collection_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"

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

TEST(CollectionLoader, RefusesAMalformedFileWholeNamingIt) {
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
        {"levels_two_points.json", false, "has 2 points"},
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
        EXPECT_EQ(loaded, 0) << "a file is used whole or not at all";
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
        EXPECT_NE(Log::Last().find(c.file), std::string::npos) << Log::Last();
        EXPECT_NE(Log::Last().find(c.fault), std::string::npos) << Log::Last();
    }
}

TEST(CollectionLoader, AnEmptyCollectionRefusesLookupsWithoutCrashing) {
    PatternCollection patterns = LoadPatternCollection(Fixture("patterns_not_json.json"));
    LevelCollection levels = LoadLevelCollection(Fixture("levels_not_a_list.json"));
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
        EXPECT_GE(patterns.GetCount(), file == std::string("patterns/common.json") ? 5 : 2);
        for (const auto& pattern : patterns.patternConstructors)
            for (const Vector2& p : pattern->points) {
                EXPECT_LE(std::abs(p.x), 5.0f) << pattern->name;
                EXPECT_LT(p.y, 4.0f) << pattern->name;
            }
    }
    for (const char* file : {"levels/carving.json", "levels/laser.json"}) {
        SCOPED_TRACE(file);
        LevelCollection levels = LoadLevelCollection(Asset(file));
        EXPECT_GE(levels.levelPrefabs.size(), 3u);
        for (const auto& level : levels.levelPrefabs)
            for (const Vector2& p : level->points) {
                EXPECT_LE(std::abs(p.x), level->spriteSize.x / 2 + 1e-3f) << level->name;
                EXPECT_LE(std::abs(p.y), level->spriteSize.y / 2 + 1e-3f) << level->name;
            }
    }
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
}

}  // namespace
}  // namespace ws
