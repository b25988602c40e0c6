/*
 * Keeps typed values in a map that is filled from the JSON file in the constructor and turned back
 * into one document by Save. Loading either fills the map, has SetAside rename a bad file, or sets
 * writeProtected_, after which Save refuses for the life of the store. Setters and deletes touch
 * only the map and dirty_, and Save clears that flag once the write has succeeded. The shared
 * store hangs off the current Context, so OpenShared has to come before the first Shared() for
 * reads to see the file.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/context.h"
#include "engine/log.h"
#include "engine/storage/file_io.h"
#include "engine/storage/safe_json.h"
#include "engine/storage/save_sync.h"

namespace ws {

using json = nlohmann::ordered_json;

Preferences::Preferences(const std::string& folder) {
    // path_ stays empty here, and Save tests for exactly that.
    if (folder.empty()) return;
    path_ = folder + "/" + kFileName;
    Load();
}

// Load calls this before it stores any entry, so the map is still empty on return.
void Preferences::SetAside(const std::string& why) {
    // Each lost file under a name of its own: a second corruption must not replace the first.
    // Stamped to the microsecond, so the names sort by age and two never meet.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The part below a whole second, padded to six digits when printed so that text order matches
    // number order: 42 becomes ".000042" and sorts before ".123456".
    const long micros = static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1000000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[48];
    std::size_t used = std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::snprintf(stamp + used, sizeof stamp - used, ".%06ld", micros);
    std::string aside = path_ + ".corrupt-" + stamp;
    // rename() silently replaces an existing target, so a taken name is tried again with "-2",
    // "-3" and so on.
    for (int n = 2; PathExists(aside); ++n) aside = path_ + ".corrupt-" + stamp + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        // Left where it is, it would be overwritten by the next save: keep nothing in its place.
        writeProtected_ = true;
        Log::Error("Preferences file '" + path_ + "' is corrupt (" + why +
                   ") and couldn't be moved aside to '" + aside +
                   "'; it is left as it is and nothing is saved this run");
        return;
    }
    Log::Error("Preferences file '" + path_ + "' is corrupt (" + why + "); kept as '" + aside +
               "', starting with fresh settings and profile");
    PruneCorruptFiles();
}

void Preferences::PruneCorruptFiles() const {
    namespace fs = std::filesystem;
    const fs::path file(path_);
    const std::string prefix = file.filename().string() + ".corrupt";
    std::vector<std::string> kept;
    std::error_code ec;
    // With `ec`, a folder that can't be opened gives an empty loop instead of an exception, and
    // nothing is pruned.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) kept.push_back(entry.path().string());
    }
    // The stamps sort by time; the plain name of older versions sorts first, as the oldest.
    std::sort(kept.begin(), kept.end());
    // Adding on the left avoids an unsigned size() - 5 wrapping round when there are fewer files.
    // With 7 files, indexes 0 and 1 go; with 3, none do.
    for (size_t i = 0; i + kCorruptFilesKept < kept.size(); ++i) RemoveFile(kept[i]);
}

// Writes to values_ directly rather than through the setters, so dirty_ stays false and a Save
// without changes leaves the file untouched.
void Preferences::Load() {
    FileRead read = ReadFileChecked(path_);
    if (read.status == FileRead::Status::Missing) return;  // first run
    if (read.status == FileRead::Status::Unreadable) {
        writeProtected_ = true;
        Log::Error("Preferences file '" + path_ + "' is there but can't be read (" + read.error +
                   "); playing on fresh settings and profile, and nothing is saved over it this run");
        return;
    }
    JsonParse parsed = ParseJsonSafely(read.text);
    if (!parsed.ok()) return SetAside(parsed.error);
    json& doc = parsed.value;
    if (!doc.is_object()) return SetAside("not a JSON object");
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            auto v = value.get<int64_t>();
            // 3000000000 fails this test, skips the `continue` and ends up as Kept below.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                values_[key] = static_cast<int>(v);
                continue;
            }
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
            continue;
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
            continue;
        } else if (value.is_object() || value.is_array()) {
            // Moving is fine because `doc` is local and the `continue` skips the code below that
            // still reads `value`.
            values_[key] = std::move(value);
            continue;
        }
        // Copied, not moved: the warning still prints `value`.
        values_[key] = Kept{value};
        Log::Warning("Preferences file '" + path_ + "': entry '" + key + "' holds " + value.dump() +
                     ", which the game doesn't read; kept as it is");
    }
}

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which loads as Kept and makes
    // GetFloat return its default.
    if (!std::isfinite(value)) {
        Log::Warning("Preference '" + key + "' can't be set to a non-finite number; unchanged");
        return;
    }
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetString(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    dirty_ = true;
}

void Preferences::SetJson(const std::string& key, json document) {
    // A bare number stored as a document would load back as an int or float, changing the key's
    // type between runs.
    if (!document.is_object() && !document.is_array()) {
        Log::Warning("Preference '" + key + "' can only hold an object or an array as a document; unchanged");
        return;
    }
    values_[key] = std::move(document);
    dirty_ = true;
}

json Preferences::GetJson(const std::string& key) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (const json* v = std::get_if<json>(&it->second)) return *v;
    // Discarded rather than null, because null is a value GetValue can return for a kept entry.
    return json(json::value_t::discarded);
}

json Preferences::GetValue(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return json(json::value_t::discarded);
    return std::visit(
        [](const auto& v) -> json {
            using T = std::decay_t<decltype(v)>;
            // Kept has no conversion to JSON, so it is unwrapped at compile time before the
            // general branch.
            if constexpr (std::is_same_v<T, Kept>)
                return v.value;
            else if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(v);
            else
                return json(v);
        },
        it->second);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    // A hand-edited 25 in place of 25.0 loads as an int and still reads as 25.
    if (const int* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    if (const json* v = std::get_if<json>(&it->second)) return v->dump();
    return defaultValue;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    // Has to be checked before clear(), or the deletion would never be saved.
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool Preferences::Save() {
    if (path_.empty()) {
        Log::Warning("Preferences aren't saved: no data folder has been set up");
        return false;
    }
    if (writeProtected_) {
        Log::Warning("Preferences aren't saved: '" + path_ +
                     "' couldn't be read at start and is left as it is");
        return false;
    }
    if (!dirty_) return true;
    // Keys come out in the map's sorted order, whatever their order in the file was.
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = static_cast<double>(*f);  // written with a fraction part, so it reads back a float
        else if (const std::string* text = std::get_if<std::string>(&value))
            doc[key] = *text;
        else if (const Kept* kept = std::get_if<Kept>(&value))
            doc[key] = kept->value;
        else
            doc[key] = std::get<json>(value);
    }
    // On failure dirty_ stays set, so the next Save tries again.
    if (!WriteFileAtomic(path_, doc.dump(2) + "\n")) return false;
    dirty_ = false;
    ++fileWrites_;
    SyncSavedFiles();
    return true;
}

namespace {

// The one store shared by the whole game: opened by the app, read from everywhere.
struct SharedStore {
    std::unique_ptr<Preferences> store;
};
// Returned by reference so that callers can fill, replace or empty the slot itself.
std::unique_ptr<Preferences>& SharedSlot() {
    return Context::Current().Get<SharedStore>().store;
}

}  // namespace

Preferences& Preferences::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        Log::Warning("Preferences used before the data folder was set up; they will not be saved");
        // Filling the slot keeps the warning to once; a later OpenShared replaces this store and
        // drops what was set in it.
        slot = std::make_unique<Preferences>("");
    }
    return *slot;
}

void Preferences::OpenShared(const std::string& folder) {
    // Destroys the previous store without saving it, and references obtained from Shared() dangle
    // afterwards.
    SharedSlot() = std::make_unique<Preferences>(folder);
}

void Preferences::CloseShared() {
    // Call Save first: unsaved changes go with the store.
    SharedSlot().reset();
}

}  // namespace ws
