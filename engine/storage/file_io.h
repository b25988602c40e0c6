#pragma once
// Whole-file reads and crash-safe writes. A write goes to a temporary file beside the target, is
// flushed to disk, renamed over the target and the folder is synced, so a crash or a full disk
// leaves either the old file or the new one, never a torn or empty one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ws {

bool FileExists(const std::string& path);
// Whether something is at `path` at all (a file, a folder, anything).
bool PathExists(const std::string& path);

// A whole-file read that tells a missing file (a first run) from one that is there but can't be
// read (a folder, no permission, a failing disk), which must never be taken for a first run.
struct FileRead {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    std::string text;
    std::string error;  // why an unreadable file couldn't be read
};
FileRead ReadFileChecked(const std::string& path);
// Nothing for a missing or unreadable file. None of these reads throws.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path);
std::optional<std::string> ReadFileText(const std::string& path);
// Logs an error naming the file and returns false if any stage fails; the old file is then intact.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
inline bool WriteFileAtomic(const std::string& path, std::string_view text) {
    return WriteFileAtomic(path, text.data(), text.size());
}
inline bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteFileAtomic(path, bytes.data(), bytes.size());
}
// The file a write of `path` goes through before its rename: "<path>.tmp.<pid>", one per process.
std::string TemporaryPathOf(const std::string& path, long pid);
// The writer's pid when `fileName` is such a temporary file ("prefs.json.tmp.4242"), else nothing.
std::optional<long> TemporaryFileWriter(std::string_view fileName);
bool RemoveFile(const std::string& path);
// Creates the folder and its parents; true if it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace ws
