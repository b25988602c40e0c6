// The catalogue and target shapes the game ships: they load cleanly and hold what the game asks for
// by name.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/catalogue/catalogue_loader.h"
#include "core/level/collection_loader.h"
#include "core/profile/user_data.h"
#include "engine/log.h"

namespace ws {
namespace {

// Takes a path relative to the assets folder, such as "patterns/common.json".
std::string Asset(const std::string& name) {
    return std::string(WOODSHOP_ASSETS_DIR) + "/" + name;
}

TEST(ShippedCatalogue, LoadsCleanlyWithEveryItemTheGameNames) {
    // The log's counts are running totals, so they are noted before the load and compared
    // afterwards; messages logged earlier don't fail this test.
    int errors = Log::Count(LogLevel::Error), warnings = Log::Count(LogLevel::Warning);
    auto catalogue = LoadItemDataCollection(Asset("catalogue"));
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
    // A warning fails the test just as an error does, and the last logged message is printed to
    // show what the loader objected to.
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings) << Log::Last();

    // The profile's defaults and the carving mode's fixed tools are always the player's: free.
    const ItemData* free[] = {catalogue->GetLog(UserData::kDefaultLogId),
                              catalogue->GetTable(UserData::kDefaultTableId),
                              catalogue->GetLathe(UserData::kDefaultLatheId),
                              catalogue->GetLaser(UserData::kDefaultLaserId),
                              catalogue->GetWoodBoard(UserData::kDefaultWoodBoardId),
                              catalogue->GetWoodBoard("wood_board_2"),
                              catalogue->GetSander("sander_0"),
                              catalogue->GetChisel("rnd_big"),
                              catalogue->GetChisel("sqr_big")};
    for (const ItemData* item : free) {
        // Stops the test at a name the catalogue doesn't have, since the next line reads through
        // the pointer.
        ASSERT_TRUE(item);
        EXPECT_EQ(item->currencyType, UnlockCurrency::None) << item->id;
    }
    // The default chisel isn't in the list above under its constant. This ties the constant to
    // "sqr_big", which has just been checked as free.
    EXPECT_EQ(catalogue->GetChisel("sqr_big")->id, UserData::kDefaultChiselId);

    // The sizes are paired with names so that a failure says which family is short. A new item
    // list in the catalogue has to be added here by hand to be covered.
    const std::map<std::string, size_t> families = {{"wood boards", catalogue->itemDataWoodBoards.size()},
                                                    {"lathes", catalogue->itemDataLathes.size()},
                                                    {"sanders", catalogue->itemDataSanders.size()},
                                                    {"lasers", catalogue->itemDataLasers.size()},
                                                    {"chisels", catalogue->itemDataChisels.size()},
                                                    {"logs", catalogue->itemDataLogs.size()},
                                                    {"tables", catalogue->itemDataTables.size()},
                                                    {"patterns", catalogue->itemDataPatterns.size()},
                                                    {"decals", catalogue->itemDataDecals.size()},
                                                    {"colours", catalogue->itemDataColors.size()},
                                                    {"palettes", catalogue->itemDataColorPalettes.size()},
                                                    {"gradients", catalogue->itemDataColorGradients.size()},
                                                    {"sprays", catalogue->itemDataSprays.size()},
                                                    {"sponges", catalogue->itemDataSponges.size()},
                                                    {"decal packs", catalogue->decalPacks.size()}};
    for (const auto& [family, count] : families) EXPECT_GE(count, 2u) << family;

    // Every way of unlocking is on offer, several times over.
    std::map<UnlockCurrency, int> byCurrency;
    // Generic because the lists hold different item types that share a currencyType. A currency
    // not seen before starts at zero in the map.
    auto count = [&](const auto& list) {
        for (const auto& item : list) byCurrency[item->currencyType]++;
    };
    // Twelve lists are tallied. Palettes, sprays and decal packs appear among the families above
    // but don't count towards the currencies.
    count(catalogue->itemDataWoodBoards), count(catalogue->itemDataLathes), count(catalogue->itemDataSanders);
    count(catalogue->itemDataLasers), count(catalogue->itemDataChisels), count(catalogue->itemDataLogs);
    count(catalogue->itemDataTables), count(catalogue->itemDataPatterns), count(catalogue->itemDataDecals);
    count(catalogue->itemDataColors), count(catalogue->itemDataColorGradients),
        count(catalogue->itemDataSponges);
    // The five items per currency are a total over all the tallied lists, so one family needn't
    // offer every way of unlocking. A currency no item uses reads as 0 and fails.
    for (UnlockCurrency c : {UnlockCurrency::None, UnlockCurrency::Cash, UnlockCurrency::Ads,
                             UnlockCurrency::Day, UnlockCurrency::Level})
        EXPECT_GE(byCurrency[c], 5) << ToString(c);
}

TEST(ShippedPatterns, OfferEnoughTargetsThatFitTheBlank) {
    // Unlike the catalogue test, this one compares errors alone; a warning from the pattern loader
    // doesn't fail it.
    int errors = Log::Count(LogLevel::Error);
    PatternCollection common = LoadPatternCollection(Asset("patterns/common.json"));
    PatternCollection special = LoadPatternCollection(Asset("patterns/special.json"));
    EXPECT_EQ(Log::Count(LogLevel::Error), errors);
    EXPECT_GE(common.GetCount(), 10);
    EXPECT_GE(special.GetCount(), 3);

    // A kept piece is found again by its pattern's name, whichever list it came from.
    std::set<std::string> names;
    // One set of names spans both lists, so a name repeated within a single list is caught as well
    // as one shared between the two.
    for (const PatternCollection* list : {&common, &special})
        for (const auto& pattern : list->patternConstructors) {
            // insert reports false in second when the name was already there.
            EXPECT_TRUE(names.insert(pattern->name).second) << pattern->name << " is in both lists";
            for (const Vector2& p : pattern->points) {
                // The limit on x holds on both sides of zero, from -4.5 to 4.5, whereas y is only
                // held from above: a point at y = -10 would pass.
                EXPECT_LE(std::abs(p.x), 4.5f) << pattern->name;
                EXPECT_LE(p.y, 3.5f) << pattern->name;
            }
        }
}

}  // namespace
}  // namespace ws
