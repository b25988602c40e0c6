#include "engine/log.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/storage/line_file.h"

namespace ws::Log {
namespace {

struct State {
    std::mutex mutex;
    LineFile file;
    std::string path;
    uintmax_t maxBytes = kMaxFileBytes;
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

// The log is the first thing to give up when the disk is short: the profile matters, the log doesn't.
void GiveUpOnFile(State& s, const char* what) {
    std::fprintf(stderr, "[error] Log file %s %s (%s); the log goes on to stderr only\n", s.path.c_str(),
                 what, std::strerror(errno));
    s.file.Close();
}

// Makes room for `lineBytes` more. The line itself is always written after, so rotation loses nothing
// of what is being said now; a single line longer than the bound still gets a file of its own.
void RotateIfFull(State& s, uintmax_t lineBytes) {
    const uintmax_t fileBytes = s.file.size();
    if (fileBytes == 0 || fileBytes + lineBytes <= s.maxBytes) return;
    s.file.Close();
    // A file that can't be moved aside starts over: the bound matters more than its old lines.
    if (!s.file.Open(s.path, RotateFile(s.path) ? LineFile::Start::Append : LineFile::Start::Afresh))
        GiveUpOnFile(s, "couldn't be started again");
}

void WriteToFile(State& s, LogLevel level, std::string_view message) {
    std::string line = Prefix(level);
    line.append(message).push_back('\n');
    RotateIfFull(s, line.size());
    if (!s.file.isOpen()) return;
    // A full disk may take half the line; the file takes it back, so the next start begins on a
    // line of its own.
    if (!s.file.Append(line)) GiveUpOnFile(s, "couldn't be written");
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
    if (s.file.isOpen() && level >= s.fileLevel) WriteToFile(s, level, message);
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
    s.file.Close();
    s.path = path;
    s.maxBytes = maxBytes;
    if (path.empty()) return;
    // A line a crash or a full disk left torn is cut off before this run writes after it.
    if (!s.file.Open(path)) GiveUpOnFile(s, "couldn't be opened");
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
