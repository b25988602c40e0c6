#pragma once
// A remote configuration service whose answers the test writes: how the fetch call ends, what the
// service then says about it, how long fetching and activating take, and the values on the server.
#include <map>
#include <string>

#include "services/main_loop.h"
#include "services/remote_config_backend.h"

namespace ws {

class ScriptedRemoteConfig : public RemoteConfigBackend {
public:
    struct Script {
        FetchTaskOutcome task = FetchTaskOutcome::Completed;
        LastFetchStatus status = LastFetchStatus::Success;
        FetchFailureReason reason = FetchFailureReason::None;
        float fetchSeconds = 0.5f;
        float activationSeconds = 0;  // 0: next frame
    };
    static Script Online() { return {}; }
    static Script Offline() {
        return {FetchTaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error};
    }

    ScriptedRemoteConfig(Component& owner, Script s) : script(s), owner_(owner) {}

    Script script;
    std::map<std::string, ConfigValue> server;  // what a successful fetch brings
    std::map<std::string, ConfigValue> defaults;
    int fetches = 0;

    void SetDefaults(std::map<std::string, ConfigValue> d) override { defaults = std::move(d); }
    void Fetch(double, std::function<void(FetchTaskOutcome)> done) override {
        ++fetches;
        RunAfterRealSeconds(owner_, script.fetchSeconds, [this, done] {
            last_ = {script.status, script.reason, "2025-01-01 12:00:00", "2025-01-01 13:00:00"};
            if (script.status == LastFetchStatus::Success) fetched_ = server;
            done(script.task);
        });
    }
    FetchInfo LastFetch() const override { return last_; }
    void Activate(std::function<void(bool)> done) override {
        RunAfterRealSeconds(owner_, script.activationSeconds, [this, done] {
            active_ = fetched_;
            done(true);
        });
    }
    std::optional<ConfigValue> GetValue(const std::string& key) const override {
        if (auto it = active_.find(key); it != active_.end()) return it->second;
        if (auto it = defaults.find(key); it != defaults.end()) return it->second;
        return std::nullopt;
    }

private:
    Component& owner_;
    FetchInfo last_;
    std::map<std::string, ConfigValue> fetched_, active_;
};

}  // namespace ws
