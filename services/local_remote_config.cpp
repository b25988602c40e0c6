/*
 * Serves configuration values from a local file in the two steps of a remote service. Fetch reads
 * the file into fetched_, Activate copies that into active_, and GetValue looks there first and
 * then in the defaults. Until Activate has run, fetched values stay invisible to GetValue.
 * SetDefaults has to come before the fetch is answered, because the defaults decide which keys are
 * accepted and of what kind.
 */
#include "services/local_remote_config.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_record.h"
#include "services/main_loop.h"

namespace ws {
namespace {

std::string UtcNowText() {
    std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// The file's value as the kind of the key's default, or nullopt when it is of another kind.
std::optional<ConfigValue> AsKindOf(const ConfigValue& like, const nlohmann::json& v) {
    if (std::holds_alternative<bool>(like)) {
        if (v.is_boolean()) return v.get<bool>();
    } else if (std::holds_alternative<int64_t>(like)) {
        // JSON integers from 0 up are parsed as unsigned, so one above INT64_MAX, such as
        // 9223372036854775808, is refused here instead of wrapping to a negative. 40.0 is refused
        // too, since it is not an integer in JSON terms.
        if (v.is_number_integer() &&
            (!v.is_number_unsigned() || v.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)))
            return v.get<int64_t>();
    } else if (std::holds_alternative<double>(like)) {
        // Whole numbers are accepted as well: 40 for a double key becomes 40.0.
        if (v.is_number()) return v.get<double>();
    } else if (v.is_string()) {
        return v.get<std::string>();
    }
    return std::nullopt;
}

const char* KindName(const ConfigValue& like) {
    if (std::holds_alternative<bool>(like)) return "true or false";
    if (std::holds_alternative<int64_t>(like)) return "a whole number";
    if (std::holds_alternative<double>(like)) return "a number";
    return "a string";
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(Component& owner, const DataFolder* folder)
    : owner_(owner), folder_(folder) {}

void LocalRemoteConfig::Fetch(double /*cacheExpirationSeconds*/, std::function<void(FetchTaskOutcome)> done) {
    // The file is read after the delay, so an edit made while the fetch is pending still counts.
    // The cache expiration is not used.
    RunAfterRealSeconds(owner_, latencySeconds, [this, done = std::move(done)] {
        // Replaces the whole earlier result: a key since removed from the file goes back to its
        // default at the next Activate.
        fetched_ = ReadFile();
        // Stored before `done` runs, so the callback can already see this fetch through LastFetch.
        // An ignored file also counts as a success.
        last_ = {LastFetchStatus::Success, FetchFailureReason::None, UtcNowText(), ""};
        if (done) done(FetchTaskOutcome::Completed);
    });
}

std::map<std::string, ConfigValue> LocalRemoteConfig::ReadFile() const {
    std::map<std::string, ConfigValue> values;
    if (!folder_ || !folder_->Exists(kFileName)) return values;
    // Used only to name the file in log lines; the reading goes through folder_ and kFileName.
    std::string path = folder_->PathOf(kFileName).value_or(kFileName);
    std::optional<std::string> text = folder_->ReadText(kFileName);
    if (!text) {
        Log::Error("Remote configuration file " + path + " couldn't be read; it is ignored");
        return values;
    }
    std::optional<nlohmann::json> doc = ParseJsonObject(*text, path);
    if (!doc) {
        Log::Warning("Remote configuration file " + path + " is ignored; the game keeps its values");
        return values;
    }
    for (auto& [key, v] : doc->items()) {
        auto known = defaults_.find(key);
        if (known == defaults_.end()) {
            Log::Warning(path + ": \"" + key + "\" is not a remote configuration key; ignored");
            continue;
        }
        // A refused value leaves its key out of the map, so GetValue finds the default instead.
        if (std::optional<ConfigValue> value = AsKindOf(known->second, v))
            values[key] = std::move(*value);
        else
            Log::Warning(path + ": \"" + key + "\" should be " + KindName(known->second) + ", not " +
                         v.type_name() + "; ignored");
    }
    return values;
}

void LocalRemoteConfig::Activate(std::function<void(bool activated)> done) {
    RunOnMainLoop(owner_, [this, done = std::move(done)] {
        // Copied, not moved, so activating again without a new fetch keeps the same values.
        active_ = fetched_;
        if (done) done(true);
    });
}

std::optional<ConfigValue> LocalRemoteConfig::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    // Reached only for a key that has neither an active value nor a default.
    return std::nullopt;
}

}  // namespace ws
