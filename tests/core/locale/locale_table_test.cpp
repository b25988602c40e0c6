/*
 * Feeds small tables to ParseLocaleTable and checks what the cells read as, how many faults are
 * counted and which messages reach the log. One test walks a list of cases. Row builds the
 * well-formed lines, and the malformed ones are written out or made by adding to such a line. The
 * text is passed in memory, so no file is needed.
 */
#include "core/locale/locale_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/service_fixture.h"

namespace ws {
namespace {

// A row of the shipped shape: the key, English, then `french` in the French column, the rest empty.
std::string Row(const std::string& key, const std::string& english, const std::string& french = "") {
    std::string row = key + "\t" + english;
    // n is the cell's index, with the key at 0 and English at 1, so French lands at 3. The loop
    // adds kLanguageCount - 1 cells to the first two, giving the kLanguageCount + 1 cells of a
    // full row.
    for (int n = 2; n <= kLanguageCount; ++n) row += "\t" + (n == 3 ? french : std::string());
    return row;
}

TEST(LocaleTableTest, ReadsRowsAndReportsTheBadOnesByLine) {
    struct Lookup {
        const char* key;
        LanguageType language;
        std::string text;
    };
    struct Case {
        const char* what;
        std::string file;
        std::vector<Lookup> lookups;
        int faults;
        std::vector<std::string> logged;  // each a line's start
    };
    const Case cases[] = {
        {"good rows, a note and a blank line",
         "# key\tEnglish\n" + Row("play", "PLAY", "JOUER") + "\n\n" + Row("shop", "SHOP") + "\n",
         {{"play", LanguageType::English, "PLAY"},
          {"play", LanguageType::French, "JOUER"},
          {"shop", LanguageType::French, ""},
          {"shop", LanguageType::German, ""},
          {"missing", LanguageType::English, ""}},
         0,
         {}},
        {"a short row keeps its cells and reads the missing ones as empty",
         Row("play", "PLAY") + "\nshop\tSHOP\tCUA HANG\n",
         {{"shop", LanguageType::English, "SHOP"},
          {"shop", LanguageType::Vietnamese, "CUA HANG"},
          {"shop", LanguageType::French, ""},
          {"play", LanguageType::English, "PLAY"}},
         1,
         {"t.tsv:2: row 'shop' has 3 cells, not 14"}},
        {"a long row keeps its first 14 cells",
         Row("play", "PLAY", "JOUER") + "\tEXTRA\n",
         {{"play", LanguageType::French, "JOUER"}, {"play", LanguageType::Indonesian, ""}},
         1,
         {"t.tsv:1: row 'play' has 15 cells, not 14"}},
        {"a key given twice: the last row wins",
         Row("play", "PLAY", "JOUER") + "\n" + Row("shop", "SHOP") + "\n" + Row("play", "GO", "ALLEZ") + "\n",
         {{"play", LanguageType::English, "GO"}, {"play", LanguageType::French, "ALLEZ"}},
         1,
         {"t.tsv:3: key 'play' again (first on line 1)"}},
        {"CR LF ends a line once, and so does a lone CR",
         Row("play", "PLAY", "JOUER") + "\r\n" + Row("shop", "SHOP", "BOUTIQUE") + "\r\nbad\r" +
             Row("day", "DAY", "JOUR") + "\r\n",
         {{"play", LanguageType::French, "JOUER"},
          {"shop", LanguageType::French, "BOUTIQUE"},
          {"shop", LanguageType::Indonesian, ""},
          {"day", LanguageType::French, "JOUR"}},
         1,
         {"t.tsv:3: row 'bad' has 1 cells, not 14"}},
        {"escapes in a cell; an escaped CR LF is one line break",
         Row("empty", "NO PIECES YET\\nTURN ONE", "A\\r\\nB") + "\n" + Row("tab", "A\\tB\\\\n"),
         {{"empty", LanguageType::English, "NO PIECES YET\nTURN ONE"},
          {"empty", LanguageType::French, "A\nB"},
          {"tab", LanguageType::English, "A\tB\\n"}},
         0,
         {}},
        {"a row without a key is dropped", "\tPLAY\n" + Row("shop", "SHOP"),
         {{"shop", LanguageType::English, "SHOP"}, {"", LanguageType::English, ""}},
         1,
         {"t.tsv:1: a row without a key"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // The name is only a label here; it is the prefix the expected messages start with.
        LocaleTable table = ParseLocaleTable(c.file, "t.tsv");
        for (const Lookup& l : c.lookups) {
            SCOPED_TRACE(l.key);
            // An unknown key and an empty cell both read as an empty string.
            EXPECT_EQ(table.Cell(l.key, l.language), l.text);
        }
        // The loop below looks only for the listed messages, so this count is what catches a fault
        // nobody expected.
        EXPECT_EQ(table.faults, c.faults);
        for (const std::string& start : c.logged) EXPECT_EQ(log.CountStartingWith(start), 1) << start;
    }
}

}  // namespace
}  // namespace ws
