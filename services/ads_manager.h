#pragma once
// The one façade through which the game asks for advertisements. Every call returns at once. No
// advertisement is loaded in this build, so every answer also comes at once, inside the call, as
// the contract says for a request that finds nothing to show:
//   - ShowInterAds calls its ClosedEvent exactly once: None while advertising is disabled, else
//     Unloaded;
//   - ShowRewardAds raises OnRewardedAdsNotReadyCauseLoading when the device is online, else
//     OnRewardedAdsNotReadyCauseNoInternet, and its succeededEvent never runs;
//   - availability queries, app-open and collapsible-banner requests answer false, native requests
//     null, and the banner height is 0.
// An ad that is shown will answer after it closes, on a later frame: callers never count on the
// answer having come by the time the call returns.
//
// A network plugs in behind AdNetwork (SetNetwork, before Initialize). It is started with the
// manager, gets the id chains and loads, and ExecuteOnAdMobReady waits for it. With no network set
// nothing waits for one: ExecuteOnAdMobReady's actions and Initialize's callback never run.
//
// The events are members of the one instance, so their handlers go with the manager at the end of
// the run instead of outliving it.
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "services/ad_network.h"
#include "services/ad_placements.h"
#include "services/ads_manager_ext.h"
#include "services/singleton.h"

namespace ws {

// Why an interstitial request ended.
enum class InterAdCloseReason {
    None = 0,      // advertising is disabled
    Unloaded = 1,  // nothing loaded
    Interval = 2,  // interstitials are locked for a while
    ShowFailed = 3,
    ShowSucceeded = 4,
};

const char* ToString(InterAdCloseReason reason);

class NativeAdsHandler;

class AdsManager : public SGTMB<AdsManager>, public AdPlacements {
public:
    using ClosedEvent = std::function<void(InterAdCloseReason)>;

    // --- switches and pace; the game flow copies the remote values in once they have arrived,
    // and the networks will follow them.
    bool adsEnabled = true;
    float interAdsInterval = 25;
    float interAfterRewardedCooldown = 15;
    float collapsibleBannerInterval = 10;
    float admobCollapsibleBannerShowDelayTime = 0.3f;
    bool reloadAdmobAdaptiveBannerOnAdsClosed = true;
    bool useBottomBanner = false;
    bool usePortraitBanner = false;
    // Banner visibility counter: the banner shows while it is above 0.
    int isShowingBanner = 0;

    // --- hooks the game flow fills at start-up
    // The player's woodturning level, against which AdsManagerExt's banner thresholds are compared.
    // Unset, the level counts as 0.
    std::function<int()> woodturningLevel;
    // Whether the device has any network reachability; unset counts as online.
    std::function<bool()> internetReachable;
    // Opens the full-screen native engagement view when it has its minimum of ads loaded; whether it
    // opened. Unset, it never opens.
    std::function<bool()> openNativeAdViewEngage;

    // --- events (placement first where there is one)
    Event<const std::string&, const std::string&, const std::string&, const std::string&, double,
          const std::string&>
        OnAdsRevenueRecordedEvent;  // placement, ad unit, network, format, revenue, currency
    Event<const std::string&> OnInterstitialAdRecordImpression;
    Event<const std::string&> OnRewardedAdRecordImpression;
    Event<const std::string&> OnAppOpenAdReadyToShow;
    Event<const std::string&> OnAppOpenAdClosed;
    Event<const std::string&> OnInterstitialAdClosed;
    Event<const std::string&> OnRewardedAdClosed;
    Event<bool> OnRewardedAdStateChanged;  // loaded (true) or shown (false)
    Event<> OnRewardedAdsNotReadyCauseLoading;
    Event<> OnRewardedAdsNotReadyCauseNoInternet;
    Event<int> OnBannerVisibilityUpdated;
    Event<> OnBannerResized;

    // Before Initialize; one set later is refused (logged), as it would never be started.
    void SetNetwork(std::unique_ptr<AdNetwork> network);
    AdNetwork* network() const { return network_.get(); }

    // --- start-up
    // Starts the network, if any; `OnNetworkInitialized` runs as an ExecuteOnAdMobReady action.
    void Initialize(std::function<void()> OnNetworkInitialized = {});
    // Initialize has run; the start-up loading cover waits for it.
    bool IsMediationInitialized() const { return initialized_; }
    void SetAdsEnabled(bool enabled) { adsEnabled = enabled; }
    void UseBottomBanner() { useBottomBanner = true; }
    void UsePortraitBanner() { usePortraitBanner = true; }
    // Adds 1 (visible) or -1 to isShowingBanner and raises OnBannerVisibilityUpdated with it.
    void SetBannerVisibility(bool visible);

    // --- requests
    void ShowInterAds(const std::string& placement, ClosedEvent closedEvent);
    void ShowRewardAds(const std::string& placement, std::function<void()> succeededEvent);
    bool IsRewardAdsAvailable() const { return false; }
    bool IsInterAdsAvailable() const { return false; }
    bool IsAppOpenAdsAvailable() const { return false; }
    // Whether a collapsible banner was scheduled or shown.
    bool ShowCollapsibleBanner(const std::string& placement, float delayTime);
    // Whether an app-open ad was shown.
    bool ShowAppOpenAds() { return false; }
    float GetAdaptiveBannerHeightInPixels() const { return 0; }

    // Native ads by configuration key; no network serves them yet, so a request gives null.
    void PreLoadAdWithKey(const std::string& /*key*/) {}
    NativeAdsHandler* RequestPreloadedNativeAd(const std::string& /*key*/, const std::string& /*placement*/) {
        return nullptr;
    }
    NativeAdsHandler* RequestNativeAd(const std::string& /*key*/, const std::string& /*placement*/) {
        return nullptr;
    }
    // The remote native ad configuration (JSON), kept for the native ads.
    void LoadNativeAdConfig(const std::string& json) { nativeAdConfigJson = json; }
    std::string nativeAdConfigJson;

    // --- what the game flow applies once the remote configuration has arrived
    // Runs `action` on the main loop on the first frame at which the network is initialised, looked
    // at once a frame from the next frame on. With no network, never (logged).
    void ExecuteOnAdMobReady(std::function<void()> action);
    void UseAdMobAdaptiveBanner(const std::string& ids, float reloadDelayed);
    void UseAdmobCollapsibleBanner(const std::string& ids, float reloadDelayed);
    void UseAdmobSemiAdaptiveBanner(const std::string& ids, float reloadDelayed);
    void SetAdmobAppOpenIdChain(const std::string& ids, float reloadDelayed);
    void SetAdmobInterIdChain(const std::string& ids, float reloadDelayed);
    void SetAdmobRewardIdChain(const std::string& ids, float reloadDelayed);
    void LoadInterAd() { Load(AdFormat::Interstitial); }
    void LoadRewardAd() { Load(AdFormat::Rewarded); }
    void LoadAppOpenAd() { Load(AdFormat::AppOpen); }

private:
    void Load(AdFormat format);
    void ConfigureIdChain(AdIdChainSlot slot, const std::string& ids, float reloadDelayed);

    std::unique_ptr<AdNetwork> network_;
    bool initialized_ = false;
};

}  // namespace ws
