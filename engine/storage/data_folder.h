#pragma once
// The game's persistent folder: preferences, the profile, logs. It is `--data-dir DIR` when given
// (tests, bots, several profiles side by side), else the user's data folder from SDL. Files are
// named relative to it, and a name that could reach outside it (an absolute path, "..") is refused
// with a log line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ws {

class DataFolder {
public:
    // Creates `path` (and its parents) if missing; a folder that can't be made logs an error and
    // every later write fails cleanly.
    explicit DataFolder(std::string path);

    // `--data-dir`'s value if not empty, else SDL's per-user folder for the game (in a browser,
    // kWebDataFolder). If SDL has none either, a "woodshop-data" folder under the working
    // directory (logged).
    static std::string ResolvePath(const std::string& dataDirFlag);
    // Where the browser build keeps its data: the page mounts its IndexedDB there before the game
    // starts (web/pre.js names the same folder).
    static constexpr const char* kWebDataFolder = "/woodshop";

    const std::string& path() const { return path_; }
    // The folder exists (was found or made).
    bool ok() const { return ok_; }

    // Full path of `name`, or nullopt (logged) for a name that is empty, absolute or climbs with "..".
    std::optional<std::string> PathOf(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view name) const;
    // Crash-safe whole-file write; makes the subfolders a name like "saves/slot1.json" needs.
    bool WriteAtomic(std::string_view name, std::string_view text) const;
    bool Remove(std::string_view name) const;

    // A relative name with no ".." part, no backslash and nothing empty between slashes.
    static bool IsSafeName(std::string_view name);

    // The game's folder, opened once by the app at start; before that, an in-memory-only stand-in
    // whose writes fail cleanly.
    static const DataFolder& Shared();
    static void OpenShared(const std::string& path);

private:
    std::string path_;
    bool ok_ = false;
};

}  // namespace ws
