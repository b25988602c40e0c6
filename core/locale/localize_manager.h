#pragma once
// The game's texts in the player's language. The table (locale_table.h) is read once at start;
// every label asks here by key (TextKey) and falls back, cell by cell, from the chosen language to
// English to the English the code was written with, so a missing file, row or cell never leaves a
// label blank. Changing the language updates every live label at once (TextLocalize).
//
// One per context, like the rest of what the game keeps for a run.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/locale/language_type.h"
#include "core/locale/locale_table.h"
#include "core/locale/text_key.h"

namespace ws {

class LocalizeManager {
public:
    static constexpr const char* kTableFile = "/locale/texts.tsv";  // under the assets folder
    // The row whose cells name each language in itself; a language is offered once it is filled.
    static constexpr const char* kLanguageNameKey = "language_name";

    static LocalizeManager& Current();

    // Reads the table at `path`. A file that can't be read is logged and the texts stay as the code
    // wrote them. True when a table was read.
    bool Load(const std::string& path);
    // Reads the table from `text`; bad rows are logged by `fileName` and line.
    void BuildLanguageData(std::string_view text, std::string_view fileName);
    bool IsReady() const { return ready_; }

    // None (English texts) until the game picks one.
    LanguageType CurrentLanguage() const { return current_; }
    // Switches every live label to `language`.
    void SetCurrentLanguage(LanguageType language);

    // The text of `key` in the current language, else its English cell; empty when the table has neither.
    std::string GetTextString(std::string_view key) const;
    // What a label shows for `key`: GetTextString, else the key's own English, with "{0}", "{1}"...
    // replaced by `args` (numbers, names) so each language puts them where its grammar wants.
    std::string Text(TextKey key, std::span<const std::string> args = {}) const;

    // English and every language whose name cell is filled, in LanguageType order.
    std::vector<LanguageType> AvailableLanguages() const;
    // The language's name in itself ("Français"), from the table; English's when it has none.
    std::string NativeName(LanguageType language) const;

    const LocaleTable& table() const { return table_; }

private:
    LocaleTable table_;
    LanguageType current_ = LanguageType::None;
    bool ready_ = false;
};

// The text of `key` in the current language, for a one-off line (a notification) that no label keeps.
std::string Localized(TextKey key, std::span<const std::string> args = {});
inline std::string Localized(TextKey key, const std::string& arg) {
    return Localized(key, std::span<const std::string>(&arg, 1));
}

}  // namespace ws
