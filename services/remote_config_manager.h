#pragma once
// The game's tuning variables (mostly advertising pace and placement, plus the levels at which the
// rating popup is offered). Each has a built-in default; the last value received is kept in the
// preferences under its key and used from the next start on, before (or instead of) a fresh fetch.
// Game code reads them anywhere as static members: RemoteConfigManager::minLevelTurningShowAd.Value.
//
// Values are usable from the moment Initialize() returns (cached or default) and change once, when a
// successful fetch has been activated. OnFetchCompleted is called once per fetch, true when fresh
// values were taken, false for every other outcome, so advertising configures itself in every case.
//
// Initialize() normally follows the analytics service's readiness; InitializeWithin() makes sure it
// still happens when that readiness never comes.
#include <functional>
#include <memory>
#include <vector>

#include "services/remote_config_backend.h"
#include "services/remote_variable.h"
#include "services/singleton.h"

namespace ws {

class Preferences;

class RemoteConfigManager : public SGTMB<RemoteConfigManager> {
public:
    // How long the game waits for the analytics service before starting with cached values.
    static constexpr float kAnalyticsWaitSeconds = 5;

    // In registration (and logging) order.
    static inline BoolVariable reloadAdaptiveOnCloseAd{"reloadAdaptiveOnCloseAd", true};
    static inline BoolVariable showCollapsibleBannerOnAppOpenClosed{"showCollapsibleBannerOnAppOpenClosed",
                                                                    true};
    static inline BoolVariable useNativeSubBanner{"useNativeSubBanner", false};
    static inline BoolVariable useNativeAdViewEngage{"useNativeAdViewEngage", false};
    static inline IntVariable nativeAdViewEngageMinLoadToShow{"nativeAdViewEngageMinLoadToShow", 1};
    // Id chains are for the current run only (never cached).
    static inline StringVariable admobAdaptiveBannerIdChain{"admobAdaptiveBannerIdChain", ""};
    static inline StringVariable admobCollapsibleBannerIdChain{"admobCollapsibleBannerIdChain", ""};
    static inline StringVariable admobSemiAdaptiveBannerIdChain{"admobSemiAdaptiveBannerIdChain", ""};
    static inline StringVariable admobAppOpenIdChain{"admobAppOpenIdChain", ""};
    static inline StringVariable admobInterIdChain{"admobInterIdChain", ""};
    static inline StringVariable admobRewardIdChain{"admobRewardIdChain", ""};
    static inline FloatVariable admobChainReloadDelayed{"admobChainReloadDelayed", 1};
    static inline FloatVariable interstitialAd_Interval{"interstitialAd_Interval", 25};
    static inline FloatVariable interstitialAdRewarded_Interval{"interstitialAdRewarded_Interval", 20};
    static inline FloatVariable collapsibleBannerAd_Interval{"collapsibleBannerAd_Interval", 15};
    static inline FloatVariable collapsibleBannerShowDelayTime{"collapsibleBannerShowDelayTime", 0.2f};
    static inline IntVariable sessionShowInterOnStartLevel{"sessionShowInterOnStartLevel", 2};
    static inline IntVariable levelShowInterOnSelectTool{"levelShowInterOnSelectTool", 2};
    static inline IntVariable levelShowCollapsibleOnSelectTool{"levelShowCollapsibleOnSelectTool", 2};
    static inline IntVariable levelShowInterOnClosePopup{"levelShowInterOnClosePopup", 1};
    static inline IntVariable levelShowCollapsibleOnInterClosed{"levelShowCollapsibleOnInterClosed", 1};
    static inline IntVariable levelShowCollapsibleOnInterFailed{"levelShowCollapsibleOnInterFailed", 1};
    static inline IntVariable levelShowCollapsibleOnChangeStage{"levelShowCollapsibleOnChangeStage", 1};
    static inline StringVariable admobNativeAdConfigs{"admobNativeAdConfigs", ""};
    static inline IntVariable minLevelShowAd{"minLevelShowAd", 1};
    static inline IntVariable minLevelTurningShowAd{"minLevelTurningShowAd", 2};
    static inline IntVariable minLevelSpongeShowAd{"minLevelSpongeShowAd", 1};
    static inline IntVariable minLevelColorShowAd{"minLevelColorShowAd", 2};
    static inline IntVariable minLevelPatternShowAd{"minLevelPatternShowAd", 2};
    static inline IntVariable minLevelDecalResetShowAd{"minLevelDecalResetShowAd", 1};
    static inline IntVariable minLevelTurningResetShowAd{"minLevelTurningResetShowAd", 2};
    static inline IntVariable minLevelSpongeResetShowAd{"minLevelSpongeResetShowAd", 2};
    static inline IntVariable minLevelColorResetShowAd{"minLevelColorResetShowAd", 2};
    static inline IntVariable minLevelPatternResetShowAd{"minLevelPatternResetShowAd", 2};
    static inline StringVariable showRateLevelData{"showRateLevelData", "2|5|9|15|25"};

    // All 35, in registration order.
    static const std::vector<Variable*>& AllVariables();
    // Every variable back to its built-in default (a run starts so; the instance's end restores it).
    static void ResetToDefaults();

    std::function<void(bool fetched)> OnFetchCompleted;
    bool isDataFetched = false;
    std::vector<Variable*> variables;

    // Before Initialize. Defaults: the local service (remote_config.json in the data folder) and the
    // shared preferences.
    void SetBackend(std::unique_ptr<RemoteConfigBackend> backend);
    void SetPreferences(Preferences& prefs) { prefs_ = &prefs; }
    RemoteConfigBackend& backend();

    // Registers, loads cached values, gives the service its defaults and starts a fetch. Once per
    // instance; a second call is ignored.
    void Initialize();
    // Initialize() after `realSeconds` unless it has happened by then.
    void InitializeWithin(float realSeconds = kAnalyticsWaitSeconds);
    bool initialized() const { return initialized_; }

private:
    void OnInstanceDestroy() override { ResetToDefaults(); }

    void AddVariables();
    void LoadDatas();
    void SetDefaultAsync();
    void FetchDataAsync();
    void FetchComplete(FetchTaskOutcome outcome);
    void RefrectProperties();
    void GetProperties();
    void SaveDatas();
    void Finish(bool fetched);

    std::unique_ptr<RemoteConfigBackend> backend_;
    Preferences* prefs_ = nullptr;
    bool initialized_ = false;
};

}  // namespace ws
