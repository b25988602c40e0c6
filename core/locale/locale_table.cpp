/*
 * Turns tab-separated text into a LocaleTable and looks cells up in it. The parser cuts the text
 * into lines, a line into cells, and then reads the escapes of the language cells. Cutting comes
 * before unescaping, so an escaped tab or line break can't split a cell. Lines and cells are views
 * into the caller's text while the table stores its own strings, so the text has to live only
 * until parsing ends. Faulty rows are logged and counted, and those that have a key are still
 * stored.
 */
#include "core/locale/locale_table.h"

#include <vector>

#include "engine/log.h"

namespace ws {

namespace {

// The lines of `text`: CR LF, CR and LF each end one.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        // Empty lines are kept too, so a line's index plus one is its line number in the file.
        lines.push_back(text.substr(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise add an empty line and shift the
        // reported line numbers. In "a\r\nb" the CR at 1 ends "a", i moves to 2 and the next line
        // starts at 3.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without a line break still counts, while a break at the very end adds no empty
    // line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Gives one cell more than the line has tabs, empty ones included: "k\ta\t" makes "k", "a" and "".
// There is at least one cell for any line, so the caller may read cells[0] unchecked.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

// The cell's text with its escapes read; an escaped CR LF (or a lone CR) is one line break.
std::string Unescape(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        char c = cell[i];
        // A backslash that ends the cell has nothing to escape and stays as it is.
        if (c == '\\' && i + 1 < cell.size()) {
            const char next = cell[++i];
            // Any other escaped character stands for itself, which is how a doubled backslash
            // becomes one.
            c = next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
        }
        // A line feed right after a carriage return replaces it, so the pair ends up as one break.
        if (c == '\n' && !text.empty() && text.back() == '\r')
            text.back() = '\n';
        else
            text += c;
    }
    // Carriage returns still here had no line feed after them, so they become breaks of their own.
    for (char& c : text)
        if (c == '\r') c = '\n';
    return text;
}

}  // namespace

// Returns a reference into the table or to a shared empty string, so a caller that needs the text
// beyond a change of the table must copy it.
const std::string& LocaleTable::Cell(std::string_view key, LanguageType language) const {
    static const std::string kEmpty;
    const int n = static_cast<int>(language);
    auto it = rows.find(std::string(key));
    // None is 0 and has no column, so it reads as empty like an unknown key.
    if (it == rows.end() || n < 1 || n > kLanguageCount) return kEmpty;
    // The key's column isn't stored, so French, number 3, sits at index 2.
    return it->second[n - 1];
}

LocaleTable ParseLocaleTable(std::string_view text, std::string_view fileName) {
    LocaleTable table;
    // Where a key was first seen, kept only for the message about a repeated one.
    std::unordered_map<std::string, size_t> firstLine;
    const std::vector<std::string_view> lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Skipped lines still advance i, so the line numbers in messages stay true to the file.
        if (line.empty() || line[0] == '#') continue;
        const std::string at = std::string(fileName) + ":" + std::to_string(i + 1) + ": ";
        const std::vector<std::string_view> cells = Cells(line);
        const std::string key(cells[0]);
        // Happens when a line starts with a tab. Such a row couldn't be looked up by name, so it
        // is the one kind that isn't stored.
        if (key.empty()) {
            Log::Error(at + "a row without a key; dropped");
            ++table.faults;
            continue;
        }
        // A wrong length is reported but the row goes on to be stored. If its key is a repeat as
        // well, it adds two to the faults.
        if (cells.size() != kLocaleColumns) {
            Log::Error(at + "row '" + key + "' has " + std::to_string(cells.size()) + " cells, not " +
                       std::to_string(kLocaleColumns) + "; " +
                       (cells.size() < kLocaleColumns ? "the missing ones read as empty" : "the extra ones are dropped"));
            ++table.faults;
        }
        // try_emplace leaves an existing entry alone, so a third row with the same key still names
        // the first one's line.
        auto [first, isNew] = firstLine.try_emplace(key, i + 1);
        if (!isNew) {
            Log::Error(at + "key '" + key + "' again (first on line " + std::to_string(first->second) +
                       "); this row wins");
            ++table.faults;
        }
        // Finds the earlier row of a repeated key or makes a new one. The loop below overwrites
        // all 13 texts, so the rows aren't merged: an empty cell in the later row blanks the
        // earlier text.
        LocaleTable::Texts& texts = table.rows[key];
        for (int c = 1; c < kLocaleColumns; ++c)
            texts[c - 1] = c < static_cast<int>(cells.size()) ? Unescape(cells[c]) : std::string();
    }
    return table;
}

}  // namespace ws
