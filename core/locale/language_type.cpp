/*
 * Converts a LanguageType to its English name and a stored number to a LanguageType, with None as
 * the answer for anything out of range.
 */
#include "core/locale/language_type.h"

namespace ws {

// The enum's value is the index into the names, so 3 gives "French". The range check also covers
// values cast from a stray number: 14 or -1 gives "None".
std::string_view LanguageName(LanguageType language) {
    // Must follow the enum's order and hold kLanguageCount + 1 names, None included. Raising the
    // count without adding a name here would let the lookup read past the array.
    static constexpr std::string_view kNames[] = {
        "None",   "English", "Vietnamese", "French", "Japanese", "Korean",  "Chinese",
        "Dutch",  "German",  "Italian",    "Portuguese", "Russian", "Spanish", "Indonesian"};
    const int n = static_cast<int>(language);
    return n >= 0 && n <= kLanguageCount ? kNames[n] : "None";
}

// The range is checked before the cast, so 0, negatives and 14 upwards all become None, while 13
// becomes Indonesian.
LanguageType LanguageFromNumber(int number) {
    return number >= 1 && number <= kLanguageCount ? static_cast<LanguageType>(number) : LanguageType::None;
}

}  // namespace ws
