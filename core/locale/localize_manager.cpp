/*
 * Finds the text to show for a key and has the live labels redrawn whenever the answer may have
 * changed. Loading a table and switching language both store the new state first and then call
 * TextLocalize::UpdateInstances, whose labels come back through Text to read it. Lookups go to the
 * table afresh and nothing is cached, so a label made before the table was loaded starts with the
 * code's English and is corrected by that refresh.
 */
#include "core/locale/localize_manager.h"

#include "core/locale/text_localize.h"
#include "core/locale/texts.h"
#include "engine/context.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

namespace {

// Copies the pattern and puts an argument in place of each "{digit}", so at most ten arguments can
// be named. Inserted arguments aren't scanned again, so braces inside a name are left alone.
std::string Fill(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern.find('}', i);
        // A distance of 2 means exactly one character between the braces. In "DAY {0}" they are at
        // 4 and 6; "{10}" has a distance of 3 and is copied as written. The same test makes
        // reading pattern[i + 1] valid.
        if (pattern[i] == '{' && close != std::string_view::npos && close - i == 2 && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - '0');
            // A placeholder without an argument is dropped: "LEVEL {0}" with no args gives "LEVEL
            // ".
            if (n < args.size()) out += args[n];
            // Lands on the closing brace, which the loop's own step then passes.
            i = close;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

LocalizeManager& LocalizeManager::Current() {
    return Context::Current().Get<LocalizeManager>();
}

bool LocalizeManager::Load(const std::string& path) {
    std::optional<std::string> text = ReadFileText(path);
    // Returning here leaves a table read earlier, and the ready flag, as they were.
    if (!text) {
        Log::Error(path + ": can't read the text table; the texts stay in English");
        return false;
    }
    BuildLanguageData(*text, path);
    return true;
}

void LocalizeManager::BuildLanguageData(std::string_view text, std::string_view fileName) {
    table_ = ParseLocaleTable(text, fileName);
    ready_ = true;
    // Checks the texts the code knows against the table. A missing row is just a warning, because
    // Text falls back to the key's own English.
    for (const TextKey& key : AllTexts())
        if (!table_.Has(key.key))
            Log::Warning(std::string(fileName) + ": no row for '" + std::string(key.key) + "'; it shows in English");
    TextLocalize::UpdateInstances();
}

void LocalizeManager::SetCurrentLanguage(LanguageType language) {
    // Choosing the current language again costs no log line and no redraw.
    if (language == current_) return;
    // Must come before the refresh, since the labels read current_ while they update.
    current_ = language;
    Log::Info("Language: " + std::string(LanguageName(language)));
    TextLocalize::UpdateInstances();
}

// An empty cell counts as missing. With None as the language the first lookup is empty by itself,
// so the English column answers.
std::string LocalizeManager::GetTextString(std::string_view key) const {
    const std::string& own = table_.Cell(key, current_);
    return own.empty() ? table_.Cell(key, LanguageType::English) : own;
}

std::string LocalizeManager::Text(TextKey key, std::span<const std::string> args) const {
    std::string text = GetTextString(key.key);
    // Both choices are views, and `text` outlives the call that reads them; Fill returns a string
    // of its own.
    return Fill(text.empty() ? key.english : std::string_view(text), args);
}

std::vector<LanguageType> LocalizeManager::AvailableLanguages() const {
    std::vector<LanguageType> languages{LanguageType::English};
    // English is listed without a check, so the loop starts at 2 to avoid adding it twice. Before
    // a table is loaded the list is just English.
    for (int n = 2; n <= kLanguageCount; ++n)
        if (!table_.Cell(kLanguageNameKey, static_cast<LanguageType>(n)).empty())
            languages.push_back(static_cast<LanguageType>(n));
    return languages;
}

std::string LocalizeManager::NativeName(LanguageType language) const {
    const std::string& name = table_.Cell(kLanguageNameKey, language);
    // Falls back to the English name written in the code, not to the table's English cell.
    return name.empty() ? std::string(Texts::kLanguageName.english) : name;
}

std::string Localized(TextKey key, std::span<const std::string> args) {
    return LocalizeManager::Current().Text(key, args);
}

}  // namespace ws
