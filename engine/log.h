#pragma once
// Info, warning and error lines to stderr and, once a data folder is known, to a log file there.
#include <string>
#include <string_view>

namespace ws {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Starts copying every line to `path` (appended). An empty path stops it.
void SetFile(const std::string& path);
// Lines at or above this level reach stderr; the file gets everything.
void SetConsoleLevel(LogLevel level);

// Counts lines per level since start, so tests can check that bad input was reported.
int Count(LogLevel level);
// The most recent line of any level, without the level prefix.
std::string Last();
}  // namespace Log

}  // namespace ws
