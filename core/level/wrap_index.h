#pragma once
// Levels and patterns repeat from the start once a list is exhausted.
#include <cstddef>
#include <optional>
#include <string_view>

namespace ws {

// `index` wrapped into [0, count), negative indices counting back from the end; nothing (with
// an error naming `what`) for an empty list.
std::optional<size_t> WrapIndex(long long index, size_t count, std::string_view what);

}  // namespace ws
