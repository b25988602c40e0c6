/*
 * Maps short relative names to paths under one root folder and passes them on to the file helpers.
 * The existence check, reads, writes and removal all go through PathOf first, so a refused name is
 * logged and comes back as a plain failure before any file call is made. The shared instance sits
 * in the current Context, where OpenShared puts it.
 */
#include "engine/storage/data_folder.h"

#include <memory>

#include <SDL.h>

#include <filesystem>

#include "engine/context.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

// PathOf adds its own slash, so trailing ones are dropped here: "/data//" becomes "/data", while a
// lone "/" stays as it is.
DataFolder::DataFolder(std::string path) : path_(std::move(path)) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    if (path_.empty()) return;  // the stand-in before the app has opened the real folder
    ok_ = MakeDirectories(path_);
    if (!ok_) Log::Error("Data folder '" + path_ + "' couldn't be created; nothing will be saved");
}

std::string DataFolder::ResolvePath(const std::string& dataDirFlag) {
    if (!dataDirFlag.empty()) return dataDirFlag;
#if defined(__EMSCRIPTEN__)
    return kWebDataFolder;  // the page keeps it in IndexedDB (web/pre.js)
#endif
    if (char* pref = SDL_GetPrefPath("Woodshop", "Woodshop")) {
        // Copied before the free because SDL owns the buffer. SDL ends this path with a separator,
        // which the constructor strips.
        std::string path = pref;
        SDL_free(pref);
        return path;
    }
    Log::Warning(std::string("No user data folder from SDL (") + SDL_GetError() + "); using ./woodshop-data");
    return "woodshop-data";
}

bool DataFolder::IsSafeName(std::string_view name) {
    // An embedded NUL would cut the path short at c_str(), so the file opened would not be the
    // name that was checked.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "saves/" start reaches 6, the size, and the empty
    // last part is refused. "saves/slot1.json" yields "saves" and "slot1.json", then start is 17
    // and the loop ends. Parts are compared whole, so "a..b" passes.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> DataFolder::PathOf(std::string_view name) const {
    if (!IsSafeName(name)) {
        Log::Error("Refused data file name '" + std::string(name) + "': it must stay inside '" + path_ + "'");
        return std::nullopt;
    }
    return path_ + "/" + std::string(name);
}

bool DataFolder::Exists(std::string_view name) const {
    auto p = PathOf(name);
    return p && FileExists(*p);
}

std::optional<std::string> DataFolder::ReadText(std::string_view name) const {
    auto p = PathOf(name);
    if (!p) return std::nullopt;
    return ReadFileText(*p);
}

std::optional<std::vector<uint8_t>> DataFolder::ReadBytes(std::string_view name) const {
    auto p = PathOf(name);
    if (!p) return std::nullopt;
    return ReadFileBytes(*p);
}

bool DataFolder::WriteAtomic(std::string_view name, std::string_view text) const {
    auto p = PathOf(name);
    if (!p) return false;
    // For a name without a slash this is the root itself, so a root deleted while the game runs is
    // made again.
    std::string parent = std::filesystem::path(*p).parent_path().string();
    if (!MakeDirectories(parent)) {
        Log::Error("Couldn't write '" + *p + "': its folder can't be created");
        return false;
    }
    return WriteFileAtomic(*p, text);
}

bool DataFolder::Remove(std::string_view name) const {
    auto p = PathOf(name);
    return p && RemoveFile(*p);
}

namespace {
struct SharedSlot {
    std::unique_ptr<DataFolder> folder;
};
std::unique_ptr<DataFolder>& SharedFolder() {
    return Context::Current().Get<SharedSlot>().folder;
}
}  // namespace

const DataFolder& DataFolder::Shared() {
    static const DataFolder none{std::string()};
    return SharedFolder() ? *SharedFolder() : none;
}

// Replacing the folder destroys the previous one, so a reference obtained from Shared() must not
// be kept across a second call.
void DataFolder::OpenShared(const std::string& path) {
    SharedFolder() = std::make_unique<DataFolder>(path);
}

}  // namespace ws
