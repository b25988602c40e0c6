/*
 * Gathers the text constants into one array by expanding the WOODSHOP_TEXTS list again, so an
 * entry added there turns up here without an edit.
 */
#include "core/locale/texts.h"

namespace ws {

std::span<const TextKey> AllTexts() {
// Takes just the name, because the constant already holds the key and the English.
#define WOODSHOP_TEXT_ENTRY(name, key, english) Texts::name,
    // Static, because the returned span points into this array after the call has ended.
    static constexpr TextKey kAll[] = {WOODSHOP_TEXTS(WOODSHOP_TEXT_ENTRY)};
#undef WOODSHOP_TEXT_ENTRY
    return kAll;
}

}  // namespace ws
