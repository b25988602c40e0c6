#pragma once
// The languages the text table has a column for, numbered as the table's columns are: the key is
// column 0 and each language's text sits in the column of its number.
#include <string_view>

namespace ws {

enum class LanguageType {
    None = 0,
    English = 1,
    Vietnamese = 2,
    French = 3,
    Japanese = 4,
    Korean = 5,
    Chinese = 6,
    Dutch = 7,
    German = 8,
    Italian = 9,
    Portuguese = 10,
    Russian = 11,
    Spanish = 12,
    Indonesian = 13,
};

inline constexpr int kLanguageCount = 13;
// The key and one text per language.
inline constexpr int kLocaleColumns = kLanguageCount + 1;

// The English name, for log lines and the table's header ("French").
std::string_view LanguageName(LanguageType language);
// The stored number as a language; None for anything out of range.
LanguageType LanguageFromNumber(int number);

}  // namespace ws
