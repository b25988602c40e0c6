#pragma once
// How the simulated advertising networks behave, from "ads_simulation.json" in the data folder, so
// a tester can make any unit slow, patchy or empty without a rebuild. Every member is optional:
//     {
//       "mediationInitSeconds": 0.5,  "chainInitSeconds": 0.5,   (below 0: the network never starts)
//       "latencySeconds": 1,          "fillRate": 1,             (every unit, unless listed below)
//       "units": {"chain-adaptive-banner-default": {"latencySeconds": 3, "fillRate": 0.5}},
//       "interstitialSeconds": 5,  "rewardedSeconds": 10,  "appOpenSeconds": 3,   (countdowns)
//       "showFailRate": 0,         "collapsible": true,
//       "offline": false           (true: the device has no network, nothing fills)
//     }
// A missing file is the defaults: everything fills after about a second. A file that isn't a JSON
// object (or is nested absurdly deep, or names a member twice) is refused whole, as the other data
// files are; a member of the wrong kind is logged with the file's name and the default kept. Times
// are kept within 0..60 s and rates within 0..1, with a warning naming the file and key when a value
// had to be brought in.
#include <map>
#include <string>

namespace ws {

class DataFolder;

struct SimulatedAdConfig {
    static constexpr const char* kFileName = "ads_simulation.json";

    struct Unit {
        float latencySeconds = 1;
        float fillRate = 1;  // 0..1, the chance that a load fills
    };

    float mediationInitSeconds = 0.5f;
    float chainInitSeconds = 0.5f;
    Unit defaults;
    std::map<std::string, Unit> units;
    float interstitialSeconds = 5;  // before its close button shows
    float rewardedSeconds = 10;     // to watch for the reward
    float appOpenSeconds = 3;
    float showFailRate = 0;
    bool collapsible = true;  // collapsible banner requests come back collapsible
    bool offline = false;     // the device has no network: nothing loads

    const Unit& For(const std::string& unitId) const;

    static SimulatedAdConfig Parse(const std::string& text, const std::string& fileName);
    static SimulatedAdConfig Load(const DataFolder& folder);
};

}  // namespace ws
