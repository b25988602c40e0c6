/*
 * Turns an index that may run past either end of a list into a valid position in it.
 */
#include "core/level/wrap_index.h"

#include <string>

#include "engine/log.h"

namespace ws {

std::optional<size_t> WrapIndex(long long index, size_t count, std::string_view what) {
    if (count == 0) {
        Log::Error(std::string(what) + " is empty: no entry for index " + std::to_string(index));
        return std::nullopt;
    }
    long long n = static_cast<long long>(count);
    // With 5 entries, -1 becomes -1, then 4.
    return static_cast<size_t>(((index % n) + n) % n);
}

}  // namespace ws
