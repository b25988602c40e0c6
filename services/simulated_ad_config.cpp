#include "services/simulated_ad_config.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/storage/data_folder.h"

namespace ws {
namespace {

// `out` takes `doc[key]` when it is a number; anything else there is logged and ignored.
void ReadNumber(const nlohmann::json& doc, const char* key, float& out, const std::string& where) {
    if (!doc.contains(key)) return;
    if (doc[key].is_number())
        out = doc[key].get<float>();
    else
        Log::Warning(where + ": \"" + key + "\" should be a number; default kept");
}

void ReadFlag(const nlohmann::json& doc, const char* key, bool& out, const std::string& where) {
    if (!doc.contains(key)) return;
    if (doc[key].is_boolean())
        out = doc[key].get<bool>();
    else
        Log::Warning(where + ": \"" + key + "\" should be true or false; default kept");
}

void ReadUnit(const nlohmann::json& doc, SimulatedAdConfig::Unit& unit, const std::string& where) {
    ReadNumber(doc, "latencySeconds", unit.latencySeconds, where);
    ReadNumber(doc, "fillRate", unit.fillRate, where);
    unit.latencySeconds = std::max(0.0f, unit.latencySeconds);
    unit.fillRate = std::clamp(unit.fillRate, 0.0f, 1.0f);
}

}  // namespace

const SimulatedAdConfig::Unit& SimulatedAdConfig::For(const std::string& unitId) const {
    auto found = units.find(unitId);
    return found == units.end() ? defaults : found->second;
}

SimulatedAdConfig SimulatedAdConfig::Parse(const std::string& text, const std::string& fileName) {
    SimulatedAdConfig config;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error(fileName + " is not a JSON object; the ad simulation keeps its defaults");
        return config;
    }
    ReadNumber(doc, "mediationInitSeconds", config.mediationInitSeconds, fileName);
    ReadNumber(doc, "chainInitSeconds", config.chainInitSeconds, fileName);
    ReadUnit(doc, config.defaults, fileName);
    if (doc.contains("units")) {
        if (doc["units"].is_object()) {
            for (const auto& [id, entry] : doc["units"].items()) {
                Unit unit = config.defaults;
                if (entry.is_object())
                    ReadUnit(entry, unit, fileName + " unit \"" + id + "\"");
                else
                    Log::Warning(fileName + ": unit \"" + id + "\" should be an object; ignored");
                config.units[id] = unit;
            }
        } else {
            Log::Warning(fileName + ": \"units\" should be an object; ignored");
        }
    }
    ReadNumber(doc, "interstitialSeconds", config.interstitialSeconds, fileName);
    ReadNumber(doc, "rewardedSeconds", config.rewardedSeconds, fileName);
    ReadNumber(doc, "appOpenSeconds", config.appOpenSeconds, fileName);
    ReadNumber(doc, "showFailRate", config.showFailRate, fileName);
    config.showFailRate = std::clamp(config.showFailRate, 0.0f, 1.0f);
    ReadFlag(doc, "collapsible", config.collapsible, fileName);
    ReadFlag(doc, "offline", config.offline, fileName);
    return config;
}

SimulatedAdConfig SimulatedAdConfig::Load(const DataFolder& folder) {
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
