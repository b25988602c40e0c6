#include "engine/storage/preferences.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

using json = nlohmann::ordered_json;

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
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            auto v = value.get<int64_t>();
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
            values_[key] = value;
            continue;
        }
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

void Preferences::SetJson(const std::string& key, json document) {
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
    return json(json::value_t::discarded);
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
    if (const json* v = std::get_if<json>(&it->second)) return v->dump();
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
            doc[key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            doc[key] = static_cast<double>(*f);  // written with a fraction part, so it reads back a float
        else if (const std::string* text = std::get_if<std::string>(&value))
            doc[key] = *text;
        else
            doc[key] = std::get<json>(value);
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
