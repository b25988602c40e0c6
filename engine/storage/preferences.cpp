#include "engine/storage/preferences.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

using nlohmann::json;

Preferences::Preferences(const std::string& folder) {
    if (folder.empty()) return;
    path_ = folder + "/" + kFileName;
    Load();
}

void Preferences::SetAside(const std::string& why) {
    std::string aside = path_ + ".corrupt";
    Log::Error("Preferences file '" + path_ + "' is corrupt (" + why + "); kept as '" + aside +
               "', starting with no preferences");
    if (std::rename(path_.c_str(), aside.c_str()) != 0)
        Log::Error("Couldn't move '" + path_ + "' aside to '" + aside + "'");
}

void Preferences::Load() {
    std::optional<std::string> text = ReadFileText(path_);
    if (!text) return;  // first run
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) return SetAside("not valid JSON");
    if (!doc.is_object()) return SetAside("not a JSON object");
    for (auto& [key, entry] : doc.items()) {
        const json* type = entry.is_object() && entry.contains("type") ? &entry["type"] : nullptr;
        const json* value = entry.is_object() && entry.contains("value") ? &entry["value"] : nullptr;
        bool read = false;
        if (type && value && type->is_string()) {
            const std::string& t = type->get_ref<const std::string&>();
            if (t == "int" && value->is_number_integer()) {
                auto v = value->get<int64_t>();
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                    values_[key] = static_cast<int>(v);
                    read = true;
                }
            } else if (t == "float" && value->is_number()) {
                values_[key] = value->get<float>();
                read = true;
            } else if (t == "string" && value->is_string()) {
                values_[key] = value->get<std::string>();
                read = true;
            }
        }
        if (!read)
            Log::Warning("Preferences file '" + path_ + "': entry '" + key + "' is malformed; skipped");
    }
}

void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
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
    if (const int* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool Preferences::Save() {
    if (path_.empty()) {
        Log::Warning("Preferences aren't saved: no data folder has been set up");
        return false;
    }
    if (!dirty_) return true;
    json doc = json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc[key] = {{"type", "int"}, {"value", *i}};
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = {{"type", "float"}, {"value", *f}};
        else
            doc[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
    }
    if (!WriteFileAtomic(path_, doc.dump(2) + "\n")) return false;
    dirty_ = false;
    return true;
}

namespace {

// The one store shared by the whole game: opened by the app, read from everywhere.
std::unique_ptr<Preferences>& SharedSlot() {
    static std::unique_ptr<Preferences> shared;
    return shared;
}

}  // namespace

Preferences& Preferences::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        Log::Warning("Preferences used before the data folder was set up; they will not be saved");
        slot = std::make_unique<Preferences>("");
    }
    return *slot;
}

void Preferences::OpenShared(const std::string& folder) {
    SharedSlot() = std::make_unique<Preferences>(folder);
}

void Preferences::CloseShared() {
    SharedSlot().reset();
}

}  // namespace ws
