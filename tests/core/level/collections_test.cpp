/*
 * Pins down how an index, a level number or a name picks an entry from the level and pattern
 * lists. The lists are filled by hand, without the loaders, so only the lookup rules are at work.
 * Looking up by index wraps round in both directions, while Get on the levels is strict and gives
 * null outside the list.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "core/level/level_collection.h"
#include "core/level/pattern_collection.h"
#include "core/level/wrap_index.h"
#include "engine/log.h"

namespace ws {
namespace {

TEST(WrapIndex, WrapsBothWaysAndRefusesAnEmptyList) {
    struct Case {
        long long index;
        size_t count;
        std::optional<size_t> expected;
    } cases[] = {
        {0, 3, 0},
        {2, 3, 2},
        {3, 3, 0},
        {7, 3, 1},
        {-1, 3, 2},
        {-3, 3, 0},
        {-4, 3, 2},
        {5, 1, 0},
        {0, 0, std::nullopt},
        {-1, 0, std::nullopt},
    };
    // For example -4 of 3 becomes 2, since -4 + 2 * 3 = 2, where a plain % would leave -1. Only a
    // count of 0 has no answer, and only that logs an error.
    for (const Case& c : cases) {
        int errors = Log::Count(LogLevel::Error);
        EXPECT_EQ(WrapIndex(c.index, c.count, "test list"), c.expected) << c.index << " of " << c.count;
        EXPECT_EQ(Log::Count(LogLevel::Error), errors + (c.count == 0 ? 1 : 0));
    }
}

TEST(LevelCollection, LevelsRepeatOnceTheListRunsOut) {
    LevelCollection levels;
    for (const char* name : {"heart", "star", "fish"}) {
        auto level = std::make_shared<LevelProperty>();
        level->name = name;
        levels.levelPrefabs.push_back(level);
    }
    // The game flow asks for level counter - 1, so a fresh profile (counter 1) plays entry 0.
    EXPECT_EQ(levels.GetLevelAtIndex(0)->name, "heart");
    // Index 4 in a list of 3 wraps to 1, and -1 below wraps to the last entry.
    EXPECT_EQ(levels.GetLevelAtIndex(4)->name, "star");
    EXPECT_EQ(levels.GetLevelAtIndex(-1)->name, "fish");
    EXPECT_EQ(levels.Get(2)->name, "fish");
    EXPECT_EQ(levels.Get(3), nullptr);
    EXPECT_EQ(levels.Get(-1), nullptr);
    EXPECT_EQ(LevelCollection{}.GetLevelAtIndex(0), nullptr);
}

TEST(PatternCollection, LevelsCountFromOneAndRepeatIndicesWrapIdsMatchExactly) {
    PatternCollection patterns;
    EXPECT_EQ(patterns.GetPatternPrefabAtIndex(-5), nullptr);
    EXPECT_EQ(patterns.GetPatternPrefab(1), nullptr);
    for (int i = 0; i < 10; ++i)
        patterns.patternConstructors.push_back(
            std::make_shared<PatternConstructor>(PatternConstructor{"shape_" + std::to_string(i), {}}));
    // Level 11 is index 10, which wraps to 0. Levels below 1 are held at the first shape instead
    // of wrapping: -7 would otherwise be index -8 and give shape_2. The smallest int is here
    // because taking 1 from it overflows.
    struct Case {
        int level;
        const char* name;
    } byLevel[] = {{0, "shape_0"},
                   {1, "shape_0"},
                   {2, "shape_1"},
                   {10, "shape_9"},
                   {11, "shape_0"},
                   {-7, "shape_0"},
                   {std::numeric_limits<int>::min(), "shape_0"}};
    for (const Case& c : byLevel) EXPECT_EQ(patterns.GetPatternPrefab(c.level)->name, c.name) << c.level;
    EXPECT_EQ(patterns.GetPatternPrefabAtIndex(13)->name, "shape_3");
    EXPECT_EQ(patterns.GetPatternPrefabAtIndex(-2)->name, "shape_8");
    // A string picks the overload that looks up by name, where an int would be taken as a level
    // number.
    EXPECT_EQ(patterns.GetPatternPrefab(std::string("shape_4")), patterns.patternConstructors[4]);
    EXPECT_EQ(patterns.GetPatternPrefab(std::string("SHAPE_4")), nullptr);
}

}  // namespace
}  // namespace ws
