#include "engine/log.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace ws::Log {
namespace {

struct State {
    std::mutex mutex;
    FILE* file = nullptr;
    std::string path;
    uintmax_t maxBytes = kMaxFileBytes;
    uintmax_t fileBytes = 0;
    LogLevel consoleLevel = LogLevel::Info;
    LogLevel fileLevel = LogLevel::Info;
    std::array<int, 4> counts{};
    std::string last;
};

State& state() {
    static State s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

void CloseFile(State& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

// The log is the first thing to give up when the disk is short: the profile matters, the log doesn't.
void GiveUpOnFile(State& s, const char* what) {
    std::fprintf(stderr, "[error] Log file %s %s (%s); the log goes on to stderr only\n", s.path.c_str(),
                 what, std::strerror(errno));
    CloseFile(s);
}

// Makes room for `lineBytes` more. The line itself is always written after, so rotation loses nothing
// of what is being said now; a single line longer than the bound still gets a file of its own.
void RotateIfFull(State& s, uintmax_t lineBytes) {
    if (s.fileBytes == 0 || s.fileBytes + lineBytes <= s.maxBytes) return;
    CloseFile(s);
    // A file that can't be moved aside starts over: the bound matters more than its old lines.
    s.file = std::fopen(s.path.c_str(), RotateFile(s.path) ? "a" : "w");
    s.fileBytes = 0;
    if (!s.file) GiveUpOnFile(s, "couldn't be started again");
}

void WriteToFile(State& s, LogLevel level, std::string_view message) {
    const char* prefix = Prefix(level);
    uintmax_t lineBytes = std::strlen(prefix) + message.size() + 1;
    RotateIfFull(s, lineBytes);
    if (!s.file) return;
    int written = std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
    if (written < 0 || std::fflush(s.file) != 0) return GiveUpOnFile(s, "couldn't be written");
    s.fileBytes += lineBytes;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.counts[static_cast<size_t>(level)]++;
    s.last.assign(message);
    if (level >= s.consoleLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file && level >= s.fileLevel) WriteToFile(s, level, message);
}

void Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void SetFile(const std::string& path, uintmax_t maxBytes) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    CloseFile(s);
    s.path = path;
    s.maxBytes = maxBytes;
    if (path.empty()) return;
    s.file = std::fopen(path.c_str(), "a");
    if (!s.file) return GiveUpOnFile(s, "couldn't be opened");
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    s.fileBytes = error ? 0 : size;
}

void SetConsoleLevel(LogLevel level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

void SetFileLevel(LogLevel level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.fileLevel = level;
}

bool RotateFile(const std::string& path) {
    std::error_code error;
    std::filesystem::rename(path, path + ".1", error);
    return !error;
}

int Count(LogLevel level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.counts[static_cast<size_t>(level)];
}

std::string Last() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.last;
}

}  // namespace ws::Log
