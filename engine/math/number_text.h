#pragma once
// Numbers as text the way std::to_chars and std::from_chars write and read them ("0.25", "100",
// "1e+20": the shortest text that reads back as the same value), also where the library lacks
// their floating-point overloads (the browser build's libc++).
#include <string>
#include <string_view>

namespace ws {

std::string ShortestText(float value);
std::string ShortestText(double value);

// The whole of `text` as a double, as from_chars reads it: no leading space or '+', no hex.
bool ParseWholeDouble(std::string_view text, double& out);

namespace detail {
// The formatter used where to_chars is missing, kept callable everywhere so it can be checked
// against to_chars where both exist.
std::string ShortestTextByPrintf(double value, bool asFloat);
// The reader used where from_chars is missing.
bool ParseWholeDoubleByStrtod(std::string_view text, double& out);
}  // namespace detail

}  // namespace ws
