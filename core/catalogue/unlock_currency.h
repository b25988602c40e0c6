#pragma once
// How an item is unlocked. The numbers are the ones item data stores, so they never change.
#include <optional>
#include <string_view>

namespace ws {

enum class UnlockCurrency : int {
    None = 0,     // free
    Cash = 3824,  // `amount` is the price in coins
    Ads = 4893,   // one rewarded advertisement; `amount` is not read
    Day = 5843,   // available from day of play `amount`
    Level = 6842  // available from level `amount` of the screen's mode
};

// "None", "Cash", "Ads", "Day", "Level"; "Unknown" for a value outside the list.
const char* ToString(UnlockCurrency currency);
// By name as above, or by stored number; nothing for anything else.
std::optional<UnlockCurrency> UnlockCurrencyFromName(std::string_view name);
std::optional<UnlockCurrency> UnlockCurrencyFromStored(long long stored);

}  // namespace ws
