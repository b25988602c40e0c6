#pragma once
// The text table as authored: tab-separated, one row per key, the key first and then one text per
// language in LanguageType order. Lines starting with '#' are notes for translators (the header
// names the columns). Inside a cell "\n" is a line break, "\t" a tab and "\\" a backslash.
//
// A translator's slip never costs the game its texts: a row with too few cells reads the missing
// ones as empty (and is reported), a key given twice keeps its last row (reported too), and CR LF,
// CR and LF all end a line, so a table saved on any machine reads the same.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/locale/language_type.h"

namespace ws {

struct LocaleTable {
    using Texts = std::array<std::string, kLanguageCount>;  // [language number - 1]
    std::unordered_map<std::string, Texts> rows;
    int faults = 0;  // rows reported

    // The cell of `key` in `language`'s column; empty when either is missing.
    const std::string& Cell(std::string_view key, LanguageType language) const;
    bool Has(std::string_view key) const { return rows.count(std::string(key)) > 0; }
};

// Reads `text`; every bad row is logged as an error naming `fileName` and its line.
LocaleTable ParseLocaleTable(std::string_view text, std::string_view fileName);

}  // namespace ws
