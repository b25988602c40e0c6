/*
 * Turns the ad simulation's JSON into a SimulatedAdConfig with every number finite and in range.
 * Load fetches the text, Parse walks the document, and the Read helpers overwrite a field only
 * when its entry is usable, so the built-in default stands otherwise. The shared unit values must
 * be read before the "units" table, because each listed unit starts as a copy of them. For then
 * picks between a unit's own settings and the shared ones.
 */
#include "services/simulated_ad_config.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json_record.h"

namespace ws {
namespace {

// Every simulated wait stays within a minute: a typo in the file must not leave the game on an ad
// (or a load) forever.
constexpr double kMaxSeconds = 60;

// An inclusive range, with the text printed after its upper end in a warning, as in "0..60 s".
struct Bounds {
    double lo, hi;
    const char* unit;
};
constexpr Bounds kSeconds{0, kMaxSeconds, " s"};
constexpr Bounds kRate{0, 1, ""};

// %g drops trailing zeros, so a warning says 0.5 where std::to_string would say 0.500000.
std::string Readable(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// `out` takes `doc[key]` when it is a finite number, brought within `bounds` with a warning when it
// wasn't; anything else there is logged and ignored.
void ReadNumber(const nlohmann::json& doc, const char* key, float& out, const std::string& where,
                Bounds bounds) {
    // The check must come first: indexing a const JSON object with a key it lacks is undefined
    // behaviour.
    if (!doc.contains(key)) return;
    const nlohmann::json& value = doc[key];
    // get<double> throws on a string or an object, so those become 0 here and are turned away by
    // their kind just below.
    double number = value.is_number() ? value.get<double>() : 0;
    if (!value.is_number() || !std::isfinite(number)) {
        Log::Warning(where + ": \"" + key + "\" should be a number; default kept");
        return;
    }
    // A latency of 90 becomes 60 and a fill rate of -0.2 becomes 0. Clamping returns a number
    // within bounds unchanged, so the exact comparison warns only about real changes.
    double kept = std::clamp(number, bounds.lo, bounds.hi);
    if (kept != number)
        Log::Warning(where + ": \"" + key + "\" " + Readable(number) + " is outside " + Readable(bounds.lo) +
                     ".." + Readable(bounds.hi) + bounds.unit + "; using " + Readable(kept));
    out = static_cast<float>(kept);
}

// A network's start-up time, where any negative number is the tester's way to say "never".
void ReadInitSeconds(const nlohmann::json& doc, const char* key, float& out, const std::string& where) {
    // Caught before ReadNumber, which would clamp -5 to 0 and lose the "never". Any negative is
    // stored as -1, while 90 is still cut to 60.
    if (doc.contains(key) && doc[key].is_number() && doc[key].get<double>() < 0)
        out = -1;
    else
        ReadNumber(doc, key, out, where, kSeconds);
}

// Only a JSON true or false counts; 1 or "true" is logged and `out` keeps its value.
void ReadFlag(const nlohmann::json& doc, const char* key, bool& out, const std::string& where) {
    if (!doc.contains(key)) return;
    if (doc[key].is_boolean())
        out = doc[key].get<bool>();
    else
        Log::Warning(where + ": \"" + key + "\" should be true or false; default kept");
}

// `unit` must already hold its fallback values, since an absent or unusable key leaves its field
// alone.
void ReadUnit(const nlohmann::json& doc, SimulatedAdConfig::Unit& unit, const std::string& where) {
    ReadNumber(doc, "latencySeconds", unit.latencySeconds, where, kSeconds);
    ReadNumber(doc, "fillRate", unit.fillRate, where, kRate);
}

}  // namespace

// The match is exact and an unlisted id adds no entry. The reference points into this config, so
// it must not outlive it.
const SimulatedAdConfig::Unit& SimulatedAdConfig::For(const std::string& unitId) const {
    auto found = units.find(unitId);
    return found == units.end() ? defaults : found->second;
}

SimulatedAdConfig SimulatedAdConfig::Parse(const std::string& text, const std::string& fileName) {
    SimulatedAdConfig config;
    std::optional<nlohmann::json> parsed = ParseJsonObject(text, fileName);
    if (!parsed) {
        Log::Error(fileName + " is ignored; the ad simulation keeps its defaults");
        return config;
    }
    const nlohmann::json& doc = *parsed;
    ReadInitSeconds(doc, "mediationInitSeconds", config.mediationInitSeconds, fileName);
    ReadInitSeconds(doc, "chainInitSeconds", config.chainInitSeconds, fileName);
    ReadUnit(doc, config.defaults, fileName);
    if (doc.contains("units")) {
        if (doc["units"].is_object()) {
            for (const auto& [id, entry] : doc["units"].items()) {
                // With a top-level latency of 2, a unit that lists only a fillRate of 0.5 gets 2
                // and 0.5.
                Unit unit = config.defaults;
                if (entry.is_object())
                    ReadUnit(entry, unit, fileName + " unit \"" + id + "\"");
                else
                    Log::Warning(fileName + ": unit \"" + id + "\" should be an object; ignored");
                // An entry of the wrong kind is stored as well, as a plain copy of the defaults,
                // so For answers the same as if it weren't listed.
                config.units[id] = unit;
            }
        } else {
            Log::Warning(fileName + ": \"units\" should be an object; ignored");
        }
    }
    ReadNumber(doc, "interstitialSeconds", config.interstitialSeconds, fileName, kSeconds);
    ReadNumber(doc, "rewardedSeconds", config.rewardedSeconds, fileName, kSeconds);
    ReadNumber(doc, "appOpenSeconds", config.appOpenSeconds, fileName, kSeconds);
    ReadNumber(doc, "showFailRate", config.showFailRate, fileName, kRate);
    ReadFlag(doc, "collapsible", config.collapsible, fileName);
    ReadFlag(doc, "offline", config.offline, fileName);
    return config;
}

SimulatedAdConfig SimulatedAdConfig::Load(const DataFolder& folder) {
    // Having no file is normal and passes in silence; a file that exists but can't be read is
    // logged as an error below.
    if (!folder.ok() || !folder.Exists(kFileName)) return {};
    std::optional<std::string> text = folder.ReadText(kFileName);
    if (!text) {
        Log::Error(std::string(kFileName) + " couldn't be read; the ad simulation keeps its defaults");
        return {};
    }
    Log::Info(std::string("Ad simulation from ") + kFileName);
    return Parse(*text, kFileName);
}

}  // namespace ws
