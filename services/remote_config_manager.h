#pragma once
// The game's tuning variables (mostly advertising pace and placement, plus the levels at which the
// rating popup is offered). Each has a built-in default; the last value received is kept in the
// preferences under its key and used from the next start on, before (or instead of) a fresh fetch.
// Game code reads them anywhere: RemoteConfigManager::Values().minLevelTurningShowAd.Value.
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

#include "engine/context.h"
#include "services/remote_config_backend.h"
#include "services/remote_variable.h"
#include "services/singleton.h"

namespace ws {

class Preferences;

// The values of the game's tuning variables, one set per context: a new run starts from the
// built-in defaults.
struct RemoteValues {
    // In registration (and logging) order.
    BoolVariable reloadAdaptiveOnCloseAd{"reloadAdaptiveOnCloseAd", true};
    BoolVariable showCollapsibleBannerOnAppOpenClosed{"showCollapsibleBannerOnAppOpenClosed", true};
    BoolVariable useNativeSubBanner{"useNativeSubBanner", false};
    BoolVariable useNativeAdViewEngage{"useNativeAdViewEngage", false};
    IntVariable nativeAdViewEngageMinLoadToShow{"nativeAdViewEngageMinLoadToShow", 1};
    // Id chains are for the current run only (never cached).
    StringVariable admobAdaptiveBannerIdChain{"admobAdaptiveBannerIdChain", ""};
    StringVariable admobCollapsibleBannerIdChain{"admobCollapsibleBannerIdChain", ""};
    StringVariable admobSemiAdaptiveBannerIdChain{"admobSemiAdaptiveBannerIdChain", ""};
    StringVariable admobAppOpenIdChain{"admobAppOpenIdChain", ""};
    StringVariable admobInterIdChain{"admobInterIdChain", ""};
    StringVariable admobRewardIdChain{"admobRewardIdChain", ""};
    FloatVariable admobChainReloadDelayed{"admobChainReloadDelayed", 1};
    FloatVariable interstitialAd_Interval{"interstitialAd_Interval", 25};
    FloatVariable interstitialAdRewarded_Interval{"interstitialAdRewarded_Interval", 20};
    FloatVariable collapsibleBannerAd_Interval{"collapsibleBannerAd_Interval", 15};
    FloatVariable collapsibleBannerShowDelayTime{"collapsibleBannerShowDelayTime", 0.2f};
    IntVariable sessionShowInterOnStartLevel{"sessionShowInterOnStartLevel", 2};
    IntVariable levelShowInterOnSelectTool{"levelShowInterOnSelectTool", 2};
    IntVariable levelShowCollapsibleOnSelectTool{"levelShowCollapsibleOnSelectTool", 2};
    IntVariable levelShowInterOnClosePopup{"levelShowInterOnClosePopup", 1};
    IntVariable levelShowCollapsibleOnInterClosed{"levelShowCollapsibleOnInterClosed", 1};
    IntVariable levelShowCollapsibleOnInterFailed{"levelShowCollapsibleOnInterFailed", 1};
    IntVariable levelShowCollapsibleOnChangeStage{"levelShowCollapsibleOnChangeStage", 1};
    StringVariable admobNativeAdConfigs{"admobNativeAdConfigs", ""};
    IntVariable minLevelShowAd{"minLevelShowAd", 1};
    IntVariable minLevelTurningShowAd{"minLevelTurningShowAd", 2};
    IntVariable minLevelSpongeShowAd{"minLevelSpongeShowAd", 1};
    IntVariable minLevelColorShowAd{"minLevelColorShowAd", 2};
    IntVariable minLevelPatternShowAd{"minLevelPatternShowAd", 2};
    IntVariable minLevelDecalResetShowAd{"minLevelDecalResetShowAd", 1};
    IntVariable minLevelTurningResetShowAd{"minLevelTurningResetShowAd", 2};
    IntVariable minLevelSpongeResetShowAd{"minLevelSpongeResetShowAd", 2};
    IntVariable minLevelColorResetShowAd{"minLevelColorResetShowAd", 2};
    IntVariable minLevelPatternResetShowAd{"minLevelPatternResetShowAd", 2};
    StringVariable showRateLevelData{"showRateLevelData", "2|5|9|15|25"};

    // All 35, in registration order.
    const std::vector<Variable*> all{
        &reloadAdaptiveOnCloseAd,
        &showCollapsibleBannerOnAppOpenClosed,
        &useNativeSubBanner,
        &useNativeAdViewEngage,
        &nativeAdViewEngageMinLoadToShow,
        &admobAdaptiveBannerIdChain,
        &admobCollapsibleBannerIdChain,
        &admobSemiAdaptiveBannerIdChain,
        &admobAppOpenIdChain,
        &admobInterIdChain,
        &admobRewardIdChain,
        &admobChainReloadDelayed,
        &interstitialAd_Interval,
        &interstitialAdRewarded_Interval,
        &collapsibleBannerAd_Interval,
        &collapsibleBannerShowDelayTime,
        &sessionShowInterOnStartLevel,
        &levelShowInterOnSelectTool,
        &levelShowCollapsibleOnSelectTool,
        &levelShowInterOnClosePopup,
        &levelShowCollapsibleOnInterClosed,
        &levelShowCollapsibleOnInterFailed,
        &levelShowCollapsibleOnChangeStage,
        &admobNativeAdConfigs,
        &minLevelShowAd,
        &minLevelTurningShowAd,
        &minLevelSpongeShowAd,
        &minLevelColorShowAd,
        &minLevelPatternShowAd,
        &minLevelDecalResetShowAd,
        &minLevelTurningResetShowAd,
        &minLevelSpongeResetShowAd,
        &minLevelColorResetShowAd,
        &minLevelPatternResetShowAd,
        &showRateLevelData,
    };
};

class RemoteConfigManager : public SGTMB<RemoteConfigManager> {
public:
    // How long the game waits for the analytics service before starting with cached values.
    static constexpr float kAnalyticsWaitSeconds = 5;

    // This run's values.
    static RemoteValues& Values() { return Context::Current().Get<RemoteValues>(); }
    // All 35, in registration order.
    static const std::vector<Variable*>& AllVariables() { return Values().all; }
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
