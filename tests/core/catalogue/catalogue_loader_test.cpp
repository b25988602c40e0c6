/*
 * Loads whole catalogue folders from the test data and checks both what the collection holds and
 * what the log says about the rest. One folder is good, two are full of faults and one doesn't
 * exist; in each case the loader must return a collection, never null. The log is part of the
 * contract, so a LogCapture has to be alive while the folder loads, and its text must be taken
 * before it goes. Log's output file and error count are shared by the whole process, which is why
 * the file is set again afterwards and errors are counted as a difference.
 */
#include "core/catalogue/catalogue_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/log.h"
#include "engine/world.h"
#include "tests/engine/storage/temp_folder.h"

namespace ws {
namespace {

// The loader quotes this path in its messages, and the refusal test searches for it letter by
// letter, so both must build it the same way.
std::string Fixture(const std::string& name) {
    return std::string(WOODSHOP_TEST_DATA_DIR) + "/catalogue/" + name;
}

// Every log line written while it lives.
struct LogCapture {
    // The folder stands before the path because members are initialised in this order and the path
    // is made from it. On the way out the destructor's body runs first, so the log leaves the file
    // before the folder is destroyed.
    TempFolder folder;
    std::string path = folder / "log.txt";
    LogCapture() { Log::SetFile(path); }
    ~LogCapture() { Log::SetFile(""); }
    // Reads the file afresh at each call, so it gives the lines written so far. A file that can't
    // be opened gives an empty text, not a failure.
    std::string text() const {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST(CatalogueLoader, ReadsItemsTheirRulesAndLooks) {
    int errors = Log::Count(LogLevel::Error);
    LogCapture log;
    auto catalogue = LoadItemDataCollection(Fixture("good"));
    ASSERT_TRUE(catalogue);

    ASSERT_EQ(catalogue->itemDataLogs.size(), 2u);
    const ItemDataLog* walnut = catalogue->GetLog("log_walnut");
    ASSERT_TRUE(walnut);
    EXPECT_EQ(walnut->currencyType, UnlockCurrency::Cash) << "the stored number reads as its currency";
    EXPECT_EQ(walnut->amount, 500);
    EXPECT_EQ(walnut->SkinId(), "walnut");
    EXPECT_EQ(walnut->grain.seed, 4u);
    EXPECT_NEAR(walnut->grain.light.g, 0.33f, 1e-6f);
    EXPECT_EQ(catalogue->GetLog("log_pine")->currencyType, UnlockCurrency::None);
    std::shared_ptr<Texture2D> wood = walnut->mainTexture.Get();
    ASSERT_TRUE(wood);
    EXPECT_EQ(wood->width(), 256);
    EXPECT_EQ(walnut->mainTexture.Get(), wood) << "drawn once, then kept";

    // A clockwise piece is the same shape: turned round, with a warning, and kept.
    const ItemDataChisel* backwards = catalogue->GetChisel("backwards");
    ASSERT_TRUE(backwards);
    EXPECT_EQ(backwards->id, "chisel_drawn_backwards");
    ASSERT_EQ(backwards->pieces.size(), 2u);
    // The comparison is exact and includes the starting corner. These points run
    // counter-clockwise: the shoelace sum gives an area of +0.6 for the 0.6 by 1 rectangle. The
    // log counts pieces from 1, so its "piece 1" is pieces[0].
    EXPECT_EQ(backwards->pieces[0], (std::vector<Vector2>{{-0.3f, -1}, {0.3f, -1}, {0.3f, 0}, {-0.3f, 0}}));
    EXPECT_NE(log.text().find("piece 1 is clockwise"), std::string::npos) << log.text();
    EXPECT_EQ(catalogue->GetChisel("chisel_drawn_backwards"), nullptr) << "chisels go by their own id";

    // The pack goes without the decal the catalogue lacks.
    ASSERT_EQ(catalogue->decalPacks.size(), 1u);
    // The two decals that remain must also keep their order in the pack.
    EXPECT_EQ(catalogue->decalPacks[0]->decalIds, (std::vector<std::string>{"decal_star", "decal_moon"}));
    EXPECT_NE(log.text().find("'decal_comet'"), std::string::npos) << log.text();
    EXPECT_NEAR(catalogue->GetDecal("decal_moon")->look.fill.a, 0.8f, 0.01f);

    // Families without a file are empty, each named once in the log.
    EXPECT_TRUE(catalogue->itemDataTables.empty());
    EXPECT_NE(log.text().find("tables.json' is refused: the file can't be read"), std::string::npos);
    // The exact difference also rules out any error not expected here. A new family in the loader
    // without a file in this folder adds a refusal and moves the number.
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 11);
}

TEST(CatalogueLoader, RefusesAMalformedFileWholeAndNamesItsFault) {
    struct Case {
        const char* dir;
        const char* file;
        const char* fault;
    } cases[] = {
        {"broken", "logs.json", "it is not valid JSON"},
        {"broken", "tables.json", "entry 2 ('table_2'): has no 'grain'"},
        {"broken", "chisels.json", "piece 1 should be a list of 3 to 8 points"},
        {"broken", "lathes.json", "'currencyType' should be \"None\", \"Cash\""},
        {"broken", "sanders.json", "entry 2 ('sander_1'): has no 'amount'"},
        {"broken", "colors.json", "'color' should be a colour"},
        {"broken", "patterns.json", "'kind' should be one of \"Stripes\""},
        {"broken", "decals.json", "entry 2 ('decal_star'): repeats the id"},
        {"broken", "lasers.json", "it should hold a list but holds object"},
        {"broken", "gradients.json", "'gradient' is not a gradient"},
        {"broken", "wood_boards.json", "'ringSpacing' should be a number from 0.01 to 1 but is 0"},
        {"broken", "palettes.json", "'colors' should be a list of colours"},
        {"broken", "sprays.json", "the file can't be read"},
        {"broken_more", "chisels.json", "piece 1 is not convex"},
        {"broken_more", "logs.json", "'amount' should be a whole number from 1"},
        {"broken_more", "sponges.json", "but is 1234"},
    };
    // These three outlive the loop's rounds, so a folder is loaded only when the row names a
    // different one: twice for this table, as the rows of a folder stand together.
    std::string current;
    std::shared_ptr<ItemDataCollection> catalogue;
    std::string text;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dir) + "/" + c.file);
        if (current != c.dir) {
            LogCapture log;
            catalogue = LoadItemDataCollection(Fixture(c.dir));
            // Copied out now because the capture, and its temporary folder with it, ends with this
            // block while later rows still search the text.
            text = log.text();
            current = c.dir;
        }
        const std::string path = Fixture(current) + "/" + c.file;
        size_t line = text.find("[error] '" + path + "' is refused: ");
        ASSERT_NE(line, std::string::npos) << text;
        // Cuts out the one line that refuses this file, so a fault reported for another file can't
        // satisfy the row. With the start at 100 and the line break at 180 it takes 80 characters;
        // with no break left, substr stops at the end of the text.
        std::string message = text.substr(line, text.find('\n', line) - line);
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
    // Nothing of a refused file is used, and nothing is half-read.
    EXPECT_TRUE(catalogue->itemDataLogs.empty());
    // The catalogue here is the one loaded last, "broken_more", whose rows name these three
    // families. A row for another folder added at the end of the table would put a different
    // catalogue under these checks.
    EXPECT_TRUE(catalogue->itemDataChisels.empty());
    EXPECT_TRUE(catalogue->itemDataSponges.empty());
}

TEST(CatalogueLoader, AMissingCatalogueLeavesEveryLookupEmptyHanded) {
    auto catalogue = LoadItemDataCollection(Fixture("no_such_folder"));
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->GetLog("log_pine"), nullptr);
    EXPECT_EQ(catalogue->GetChisel("rnd_big"), nullptr);
    EXPECT_EQ(catalogue->GetTable("table_1"), nullptr);

    // A scene that was never given a catalogue answers the same way.
    World world;
    // The same world is asked before and after it gets its catalogue, so the empty answer must not
    // be remembered: the lookup has to follow what the proxy holds at the time.
    EXPECT_EQ(ItemDataCollection::Instance(world).GetLog("log_pine"), nullptr);
    ItemDataCollectionProxy::Instance(world).itemDataCollection = LoadItemDataCollection(Fixture("good"));
    EXPECT_TRUE(ItemDataCollection::Instance(world).GetLog("log_pine"));
}

}  // namespace
}  // namespace ws
