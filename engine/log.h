#pragma once
// Debug, info, warning and error lines to stderr and, once a data folder is known, to a log file there.
// The file is bounded: past its size it moves to "<file>.1" (replacing the older one) and a fresh file
// starts, so two files at most ever sit on the player's disk. A file that can't be written stops being
// written, with one line on stderr, and a line the disk took only part of is taken back, so the file
// always ends on a whole line; logging never fails the game.
#include <cstdint>
#include <string>
#include <string_view>

namespace ws {

enum class LogLevel { Debug, Info, Warning, Error };

namespace Log {
inline constexpr uintmax_t kMaxFileBytes = 1024 * 1024;

// Per-frame and per-touch detail (haptic pulses): counted, but written nowhere unless asked for.
void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Starts copying lines to `path` (appended), rotating it once it would pass `maxBytes`. An empty
// path stops it.
void SetFile(const std::string& path, uintmax_t maxBytes = kMaxFileBytes);
// Lines at or above these levels reach stderr and the file; both start at Info.
void SetConsoleLevel(LogLevel level);
void SetFileLevel(LogLevel level);

// Moves `path` aside to "<path>.1", replacing an older one. False (and nothing thrown) when it can't.
bool RotateFile(const std::string& path);

// Counts lines per level since start, so tests can check that bad input was reported.
int Count(LogLevel level);
// The most recent line of any level, without the level prefix.
std::string Last();
}  // namespace Log

}  // namespace ws
