/*
 * Names the unlock currencies and finds them again by name or stored number, comparing against one
 * list instead of casting unchecked input.
 */
#include "core/catalogue/unlock_currency.h"

namespace ws {

namespace {

// A currency missing from this list is found by neither lookup.
constexpr UnlockCurrency kAll[] = {UnlockCurrency::None, UnlockCurrency::Cash, UnlockCurrency::Ads,
                                   UnlockCurrency::Day, UnlockCurrency::Level};

}  // namespace

const char* ToString(UnlockCurrency currency) {
    switch (currency) {
        case UnlockCurrency::None:
            return "None";
        case UnlockCurrency::Cash:
            return "Cash";
        case UnlockCurrency::Ads:
            return "Ads";
        case UnlockCurrency::Day:
            return "Day";
        case UnlockCurrency::Level:
            return "Level";
    }
    return "Unknown";
}

std::optional<UnlockCurrency> UnlockCurrencyFromName(std::string_view name) {
    // The match is exact, so "cash" finds nothing.
    for (UnlockCurrency c : kAll)
        if (name == ToString(c)) return c;
    return std::nullopt;
}

std::optional<UnlockCurrency> UnlockCurrencyFromStored(long long stored) {
    // Compared as long long, so a number too big for int is rejected, not cut short.
    for (UnlockCurrency c : kAll)
        if (stored == static_cast<long long>(c)) return c;
    return std::nullopt;
}

}  // namespace ws
