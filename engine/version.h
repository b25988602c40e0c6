/*
 * Holds the game's name and version as compile-time string constants.
 */
#pragma once

namespace ws {
inline constexpr const char* kGameName = "Woodshop";
inline constexpr const char* kGameVersion = "0.1.0";
}  // namespace ws
