/*
 * Fills the game's tuning variables from three sources in turn: built-in defaults, values cached
 * in the preferences, then values fetched from the service. Initialize does the first two at once
 * and starts the fetch; FetchComplete activates a successful result, and RefrectProperties copies
 * it into the variables and the cache. Success and failure both end in Finish, which reports
 * whether fresh values were taken. The variables live in the context's RemoteValues, and the
 * manager holds pointers to them, not copies.
 */
#include "services/remote_config_manager.h"

#include <map>

#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "services/local_remote_config.h"
#include "services/main_loop.h"

namespace ws {

void RemoteConfigManager::ResetToDefaults() {
    for (Variable* v : AllVariables()) v->ResetToDefault();
}

void RemoteConfigManager::SetBackend(std::unique_ptr<RemoteConfigBackend> backend) {
    if (initialized_) Log::Warning("RemoteConfig: the service was replaced after Initialize");
    backend_ = std::move(backend);
}

RemoteConfigBackend& RemoteConfigManager::backend() {
    if (!backend_) backend_ = std::make_unique<LocalRemoteConfig>(*this, &DataFolder::Shared());
    return *backend_;
}

void RemoteConfigManager::Initialize() {
    if (initialized_) {
        // Analytics may report ready after InitializeWithin has already started us.
        Log::Info("RemoteConfig: already initialised");
        return;
    }
    initialized_ = true;
    if (!prefs_) prefs_ = &Preferences::Shared();
    ResetToDefaults();  // whatever an earlier run in this process left is not this run's
    // The order matters: AddVariables marks the variables that skip the cache and fills the list
    // the next two steps walk, and LoadDatas must come before SetDefaultAsync so that the
    // service's defaults carry the cached values.
    AddVariables();
    LoadDatas();
    SetDefaultAsync();
    Log::Info("RemoteConfig configured and ready!");
    FetchDataAsync();
}

void RemoteConfigManager::InitializeWithin(float realSeconds) {
    RunAfterRealSeconds(*this, realSeconds, [this, realSeconds] {
        // Tested when the timer fires, not when it is set, since Initialize may have run in
        // between.
        if (initialized_) return;
        Log::Warning("RemoteConfig: analytics not ready after " +
                     std::to_string(static_cast<int>(realSeconds)) + " s; starting with cached values");
        Initialize();
    });
}

void RemoteConfigManager::AddVariables() {
    RemoteValues& r = Values();
    for (StringVariable* v :
         {&r.admobAdaptiveBannerIdChain, &r.admobCollapsibleBannerIdChain, &r.admobSemiAdaptiveBannerIdChain,
          &r.admobAppOpenIdChain, &r.admobInterIdChain, &r.admobRewardIdChain})
        v->forceRemote = true;
    variables = AllVariables();
}

void RemoteConfigManager::LoadDatas() {
    for (Variable* v : variables)
        if (!v->forceRemote) v->Load(*prefs_);
}

void RemoteConfigManager::SetDefaultAsync() {
    std::map<std::string, ConfigValue> defaults;
    for (Variable* v : variables) defaults[v->Key] = v->Boxed();
    backend().SetDefaults(std::move(defaults));
}

void RemoteConfigManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    // A cache lifetime of 0 asks the service for fresh values instead of reusing an earlier fetch.
    backend().Fetch(0, [this](FetchTaskOutcome outcome) { FetchComplete(outcome); });
}

void RemoteConfigManager::FetchComplete(FetchTaskOutcome outcome) {
    // The outcome just picks a log line; which way the fetch goes is decided by LastFetch() below.
    switch (outcome) {
        case FetchTaskOutcome::Canceled:
            Log::Info("Fetch canceled.");
            break;
        case FetchTaskOutcome::Faulted:
            Log::Info("Fetch encountered an error.");
            break;
        case FetchTaskOutcome::Completed:
            Log::Info("Fetch completed successfully!");
            break;
    }
    FetchInfo info = backend().LastFetch();
    std::string frame = std::to_string(world().time().frameCount);
    switch (info.status) {
        case LastFetchStatus::Success:
            // Nothing is taken before the service has made the fetched values its own.
            backend().Activate([this, info](bool activated) {
                if (!activated) {
                    Log::Warning("RemoteConfig: fetched values couldn't be activated; keeping cached values");
                    return Finish(false);
                }
                Log::Info("Remote data loaded and ready (last fetch time " + info.fetchTime + ")." +
                          std::to_string(world().time().frameCount));
                RefrectProperties();
                Finish(true);
            });
            // Activation answers later and its callback calls Finish; falling out of the switch
            // would report false first and answer twice.
            return;
        case LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending." + frame);
            break;
        case LastFetchStatus::Failure:
            if (info.reason == FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + info.throttledUntil + frame);
            else
                Log::Info("Fetch failed for unknown reason" + frame);
            break;
        case LastFetchStatus::Other:
            Log::Warning("RemoteConfig: the fetch ended without a known status" + frame);
            break;
    }
    // Every outcome but a taken fetch still answers, so advertising configures itself regardless.
    Finish(false);
}

// Values are copied and saved before isDataFetched is set, and Finish(true) follows, so a listener
// finds the new values in place and the flag already true.
void RemoteConfigManager::RefrectProperties() {
    GetProperties();
    SaveDatas();
    isDataFetched = true;
    for (Variable* v : variables) Log::Warning("RemoteConfig - " + v->Key + ": " + v->ValueText());
}

void RemoteConfigManager::GetProperties() {
    // A key without a fetched value comes back as the default given in SetDefaultAsync, which is
    // the cached or built-in value, so the variable keeps what it had; nullopt leaves it
    // untouched.
    for (Variable* v : variables)
        if (std::optional<ConfigValue> value = backend().GetValue(v->Key)) v->Reflect(*value);
}

void RemoteConfigManager::SaveDatas() {
    // Id chains are left out here as in LoadDatas, so a chain from one run isn't carried into the
    // next.
    for (Variable* v : variables)
        if (!v->forceRemote) v->Save(*prefs_);
    prefs_->Save();  // the next start should find these even after a crash
}

void RemoteConfigManager::Finish(bool fetched) {
    if (OnFetchCompleted) OnFetchCompleted(fetched);
}

}  // namespace ws
