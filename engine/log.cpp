#include "engine/log.h"

#include <array>
#include <cstdio>
#include <mutex>

namespace ws::Log {
namespace {

struct State {
    std::mutex mutex;
    FILE* file = nullptr;
    LogLevel consoleLevel = LogLevel::Info;
    std::array<int, 3> counts{};
    std::string last;
};

State& state() {
    static State s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.counts[static_cast<int>(level)]++;
    s.last.assign(message);
    if (level >= s.consoleLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        std::fflush(s.file);
    }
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

void SetFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetConsoleLevel(LogLevel level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.consoleLevel = level;
}

int Count(LogLevel level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.counts[static_cast<int>(level)];
}

std::string Last() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.last;
}

}  // namespace ws::Log
