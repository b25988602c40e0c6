/*
 * Checks the translations from the table file to the labels on screen. The first tests load the
 * shipped table and compare it with the texts the code asks for, the next loads missing and
 * damaged files, and the last changes the language under live labels. They all go through
 * LocalizeManager::Current(), so a table has to be loaded or built before its texts are checked.
 */
#include "core/locale/localize_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "core/locale/text_localize.h"
#include "core/locale/texts.h"
#include "engine/context.h"
#include "engine/game_object.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/services/service_fixture.h"

namespace ws {
namespace {

const std::string kShippedTable = std::string(WOODSHOP_ASSETS_DIR) + LocalizeManager::kTableFile;

// Returns the distinct single-digit marks in a text. Being a set, it ignores order and repeats:
// "{0} of {1}" and "{1}: {0}, {1}" give the same result, so a translation may reorder its numbers.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex mark("\\{[0-9]\\}");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), mark); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// A key the code asks for and the table lacks would show English to every player: the shipped table
// has a row for each, in its English as the code wrote it, and reads without a fault.
TEST(LocalizeManagerTest, TheShippedTableHasEveryKeyTheCodeAsksFor) {
    // Starts capturing before the load, since the messages about bad rows are written while the
    // table is read.
    LogCapture log;
    LocalizeManager& manager = LocalizeManager::Current();
    ASSERT_TRUE(manager.Load(kShippedTable));
    EXPECT_EQ(manager.table().faults, 0);
    EXPECT_EQ(log.CountStartingWith(kShippedTable), 0) << "no bad rows, no missing keys";
    for (const TextKey& key : AllTexts()) {
        SCOPED_TRACE(std::string(key.key));
        // Cell gives an empty string for an unknown key, so Has is asked first to tell a missing
        // row from an empty cell.
        ASSERT_TRUE(manager.table().Has(key.key));
        EXPECT_EQ(manager.table().Cell(key.key, LanguageType::English), key.english);
    }
}

// A translation that drops or invents a "{0}" would lose the number it shows (coins, days).
TEST(LocalizeManagerTest, EveryShippedTranslationKeepsTheNumbersOfItsEnglish) {
    LocalizeManager& manager = LocalizeManager::Current();
    ASSERT_TRUE(manager.Load(kShippedTable));
    // With English alone the loop would only compare the English texts with themselves.
    ASSERT_GE(manager.AvailableLanguages().size(), 2u) << "English and at least one more";
    for (LanguageType language : manager.AvailableLanguages())
        for (const TextKey& key : AllTexts()) {
            const std::string& text = manager.table().Cell(key.key, language);
            // An untranslated cell is shown in English, so it has no marks to lose.
            if (text.empty()) continue;
            EXPECT_EQ(Placeholders(text), Placeholders(std::string(key.english)))
                << LanguageName(language) << " '" << key.key << "': " << text;
        }
}

// Only an absent file makes Load return false; unusable contents still count as read. None of the
// cases has a row for the two texts asked for below, so both must come from the English in the
// code even with French selected.
TEST(LocalizeManagerTest, AMissingOrBrokenTableShowsTheEnglishTheCodeWasWrittenWith) {
    struct Case {
        const char* what;
        const char* contents;  // null: no file at all
        bool read;
    };
    const Case cases[] = {
        {"no file", nullptr, false},
        {"an empty file", "", true},
        {"not a table", "\x01\x02garbage\r\n\xff\xfe", true},
        {"every row short", "play\tJOUE\nshop", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Context fresh;
        TempFolder folder;
        const std::string path = folder / "texts.tsv";
        // Binary mode keeps the bytes as written on every platform. The temporary stream closes at
        // the end of the statement, so the file is complete before Load opens it.
        if (c.contents) std::ofstream(path, std::ios::binary) << c.contents;
        LogCapture log;
        LocalizeManager& manager = LocalizeManager::Current();
        EXPECT_EQ(manager.Load(path), c.read);
        manager.SetCurrentLanguage(LanguageType::French);
        EXPECT_EQ(manager.Text(Texts::kShopTitle), "SHOP");
        EXPECT_EQ(Localized(Texts::kDayN, "3"), "DAY 3");
        EXPECT_EQ(manager.AvailableLanguages(), std::vector<LanguageType>{LanguageType::English});
        EXPECT_GE(log.CountStartingWith(path), 1) << "the file is named in the log";
    }
}

// The clock is declared before the world that is given its address, so it is built first and
// destroyed last.
struct LiveLabelsTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};

    Text& MakeText(const std::string& name) { return world.CreateGameObject(name).AddComponent<Text>(); }
};

// One change of language reaches every label there is, shown or not, with its numbers in place;
// a label destroyed before the change is left alone.
TEST_F(LiveLabelsTest, ChangingTheLanguageUpdatesEveryLiveLabelAtOnce) {
    LocalizeManager& manager = LocalizeManager::Current();
    // French is the fourth cell, counting the key; shop_title leaves it empty to exercise the
    // fallback to English.
    manager.BuildLanguageData(
        "play\tPLAY\t\tJOUER\t\t\t\t\t\t\t\t\t\t\n"
        "day_n\tDAY {0}\t\tJOUR {0}\t\t\t\t\t\t\t\t\t\t\n"
        "shop_title\tSHOP\t\t\t\t\t\t\t\t\t\t\t\t\n",
        "t.tsv");
    Text& play = MakeText("Play");
    Text& day = MakeText("Day");
    Text& shop = MakeText("Shop");
    Text& gone = MakeText("Gone");
    Localize(play, Texts::kPlay);
    Localize(day, Texts::kDayN, {"3"});
    Localize(shop, Texts::kShopTitle);
    Localize(gone, Texts::kPlay);
    day.gameObject().SetActive(false);
    EXPECT_EQ(play.text, "PLAY");
    EXPECT_EQ(day.text, "DAY 3");
    world.Destroy(gone.gameObject());
    // Lets the destroy take effect before the language changes; gone must not be touched after
    // this.
    world.Tick();

    // No tick follows, so the labels must be rewritten within this call.
    manager.SetCurrentLanguage(LanguageType::French);
    EXPECT_EQ(play.text, "JOUER");
    EXPECT_EQ(day.text, "JOUR 3");
    EXPECT_EQ(shop.text, "SHOP") << "an empty cell shows the English";

    // New arguments show at once in the current language, and they replace the old ones for good:
    // the switch back to English gives "DAY 4", not "DAY 3".
    day.gameObject().GetComponent<TextLocalize>()->SetArgs({"4"});
    EXPECT_EQ(day.text, "JOUR 4");
    manager.SetCurrentLanguage(LanguageType::English);
    EXPECT_EQ(play.text, "PLAY");
    EXPECT_EQ(day.text, "DAY 4");
}

}  // namespace
}  // namespace ws
