#pragma once
// The remote configuration service the game ships with: no server, the "remote" values come from an
// optional "remote_config.json" in the data folder, a JSON object of key -> value, so a tester can
// change any tuning variable without a rebuild:
//     {"interstitialAd_Interval": 40, "showRateLevelData": "3|6|10"}
// The file is read at every fetch, and the fetch answers on the main loop `latencySeconds` later, as
// a server would. A missing file is a successful fetch that brings nothing new. A file that isn't a
// JSON object, a value of the wrong kind for its key and a key the game doesn't know are each
// ignored with a log line naming the file; the rest of the file still counts.
#include <map>
#include <string>

#include "services/remote_config_backend.h"

namespace ws {

class Component;
class DataFolder;

class LocalRemoteConfig : public RemoteConfigBackend {
public:
    static constexpr const char* kFileName = "remote_config.json";

    // `owner` carries the replies (they die with it); `folder` null reads no file.
    LocalRemoteConfig(Component& owner, const DataFolder* folder);

    float latencySeconds = 0.25f;

    void SetDefaults(std::map<std::string, ConfigValue> defaults) override {
        defaults_ = std::move(defaults);
    }
    void Fetch(double cacheExpirationSeconds, std::function<void(FetchTaskOutcome)> done) override;
    FetchInfo LastFetch() const override { return last_; }
    void Activate(std::function<void(bool activated)> done) override;
    std::optional<ConfigValue> GetValue(const std::string& key) const override;

private:
    // The file's values, each of the kind of its key's default.
    std::map<std::string, ConfigValue> ReadFile() const;

    Component& owner_;
    const DataFolder* folder_;
    std::map<std::string, ConfigValue> defaults_, fetched_, active_;
    FetchInfo last_;
};

}  // namespace ws
