#pragma once
// The one façade through which the game asks for advertisements, over two networks: the chain
// network (ad units from remotely configured id chains; banners, full-screen and native ads) and the
// mediation network (one fixed unit per full-screen format), used whenever the chain network has
// nothing loaded. Every call returns at once; outcomes arrive through callbacks:
//   - ShowInterAds calls its ClosedEvent exactly once: at once with None (advertising disabled),
//     Interval (locked, or another interstitial still pending) or Unloaded, otherwise after the ad
//     with ShowSucceeded or ShowFailed;
//   - ShowRewardAds runs its succeededEvent at most once and only when the reward was earned; with
//     nothing ready it raises OnRewardedAdsNotReadyCauseLoading (online) or ...NoInternet;
//   - app-open, collapsible-banner and native requests answer false or null when nothing is there.
//
// Pacing: interstitials are locked while any lock runs (25 s from start-up, interAdsInterval after
// an interstitial, 15 s after an app-open ad, interAfterRewardedCooldown after a rewarded ad);
// app-open ads wait 5 s of game time after any full-screen ad opened and are never shown stale.
// Loads walk the id chain, then fall back to the mediation network, backing off 2, 4 ... 128 s.
//
// With no network set, Initialize gives the game the simulated networks when it runs with a data
// folder (the game itself), and nothing otherwise (tests of other parts), so nothing ever fills.
//
// The events are members of the one instance, so their handlers go with the manager at the end of
// the run instead of outliving it.
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event.h"
#include "services/ad_id_chain.h"
#include "services/ad_network.h"
#include "services/ad_placements.h"
#include "services/ads_manager_ext.h"
#include "services/native_ads.h"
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

enum class RewardedAdsRequestState { None = 0, Requested = 1, Succeeded = 2, Failed = 3 };

// The mediation network's units and the chain network's fallbacks, per build.
struct AdUnitIds {
    std::string interstitial = "mediation-interstitial-01";
    std::string rewarded = "mediation-rewarded-01";
    std::string appOpen = "mediation-app-open-01";
    std::string banner = "mediation-banner-01";
    std::string native = "mediation-native-01";
    std::string admobAdaptiveBannerDefault = "chain-adaptive-banner-default";
    std::string admobCollapsibleBannerDefault = "chain-collapsible-banner-default";
    std::string admobNativeDefault = "chain-native-default";
};

// One of the chain network's three banners.
struct AdmobBanner {
    std::string name, placement, format;
    bool loadAsCollapsible = false, reloadIfNotCollapsible = false, hideOnClose = false,
         reloadOnClose = false;
    std::unique_ptr<BannerView> bannerView;
    int loadRetryAttemp = 0;
    bool adLoaded = false;
    std::optional<AdmobIdChain> idChain;
    std::function<void()> OnAdOpen, OnAdClose;
    bool isShowing = false;
};

class AdsManager : public SGTMB<AdsManager>, public AdPlacements {
public:
    using ClosedEvent = std::function<void(InterAdCloseReason)>;
    using Clock = std::chrono::system_clock;

    static constexpr float kStartUpInterLockSeconds = 25;
    static constexpr float kAppOpenInterLockSeconds = 15;
    static constexpr float kFullScreenAppOpenLockSeconds = 5;  // game time
    static constexpr float kMediationRewardDelaySeconds = 0.25f;
    static constexpr auto kAppOpenMaxAge = std::chrono::hours(2);
    static constexpr float kCollapsibleFallbackShowSeconds = 3;
    static constexpr float kReloadIfNotCollapsibleSeconds = 5;

    // --- switches and pace; the game flow copies the remote values in once they have arrived.
    AdUnitIds adUnitIds;
    bool adsEnabled = true;
    int interAdsIntervalCompleted = 0;  // running interstitial locks
    float interAdsInterval = 25;
    float interAfterRewardedCooldown = 15;
    float collapsibleBannerInterval = 10;
    float admobCollapsibleBannerShowDelayTime = 0.3f;
    bool doneCollapsibleBannerInterval = true;
    bool useSemiBannerAsCollapsible = true;
    bool reloadAdmobAdaptiveBannerOnAdsClosed = true;
    bool useBottomBanner = false;
    bool usePortraitBanner = false;
    // Banner visibility counter: the banner shows while it is above 0.
    int isShowingBanner = 0;
    int blockAppOpenAd = 0;  // running app-open locks
    bool isShowingAppOpenAds = false;
    // An app-open ad that never reports closing is taken down after this many real seconds, so
    // the loading cover behind it always lifts.
    float appOpenCloseTimeoutSeconds = 30;

    // --- loading state of the full-screen formats
    int interRetryAttempt = 0, rewardRetryAttempt = 0, appOpenRetryAttemp = 0;
    RewardedAdsRequestState rewardedAdsRequestState = RewardedAdsRequestState::None;
    bool shouldLoadAdmobInterAd = false, shouldLoadAdmobRewardAd = false, shouldLoadAdmobAppOpenAd = false;
    std::optional<AdmobIdChain> admobIdChainInter, admobIdChainReward, admobIdChainAppOpen;
    AdmobBanner adaptiveBanner, collapsibleBanner, semiAdaptiveBanner;
    std::string interAdsPlacement, rewardAdsPlacement, appopenAdsPlacement = Placement_AppOpenAppOpen;
    ClosedEvent InterstitialAd_CloseAction;
    std::function<void()> RewardedAd_SucceededAction;
    std::function<void()> CollapsibleBannerOpenningEvent, CollapsibleBannerClosedEvent;
    std::map<std::string, std::deque<NativeAdsHandler*>> preloadedNativeAds;
    AdMobNativeAdConfigPool nativeAdConfigPool;

    // --- hooks the game flow fills at start-up
    // The player's woodturning level, against which AdsManagerExt's banner thresholds are compared.
    // Unset, the level counts as 0.
    std::function<int()> woodturningLevel;
    // Whether the device has any network reachability; unset, the networks are asked.
    std::function<bool()> internetReachable;
    // Opens the full-screen native engagement view when it has its minimum of ads loaded; whether it
    // opened. Unset, it never opens.
    std::function<bool()> openNativeAdViewEngage;
    // UTC now, for the age of app-open ads; unset is the system clock.
    std::function<Clock::time_point()> utcNow;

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

    AdsManager();

    // Before Initialize; either may be null. Networks set later are refused (logged).
    void SetNetworks(std::unique_ptr<AdNetwork> chain, std::unique_ptr<AdNetwork> mediation);
    // The simulated pair the game ships with (ads_simulation.json in the data folder).
    void UseSimulatedNetworks();
    AdNetwork* chainNetwork() const { return chain_.get(); }
    AdNetwork* mediationNetwork() const { return mediation_.get(); }

    // --- start-up
    // Starts the mediation network, then the chain network; `OnNetworkInitialized` runs as an
    // ExecuteOnAdMobReady action. Locks interstitials for the first 25 s.
    void Initialize(std::function<void()> OnNetworkInitialized = {});
    // The mediation network has started (with none, once Initialize has run): the start-up loading
    // cover waits for it, for a bounded time.
    bool IsMediationInitialized() const;
    bool IsAdMobInitialized() const { return chainReady_; }
    void SetAdsEnabled(bool enabled);
    void UseBottomBanner() { useBottomBanner = true; }
    void UsePortraitBanner() { usePortraitBanner = true; }
    // Adds 1 (visible) or -1 to isShowingBanner and raises OnBannerVisibilityUpdated with it.
    void SetBannerVisibility(bool visible);

    // --- requests
    void ShowInterAds(const std::string& placement, ClosedEvent closedEvent);
    void ShowRewardAds(const std::string& placement, std::function<void()> succeededEvent);
    bool IsRewardAdsAvailable() const;
    bool IsInterAdsAvailable() const;
    bool IsAppOpenAdsAvailable() const;
    // Whether a collapsible banner was scheduled or shown.
    bool ShowCollapsibleBanner(const std::string& placement, float delayTime);
    // Whether an app-open ad was shown.
    bool ShowAppOpenAds();
    float GetAdaptiveBannerHeightInPixels() const;

    // Native ads by configuration key.
    void PreLoadAdWithKey(const std::string& key);
    NativeAdsHandler* RequestPreloadedNativeAd(const std::string& key, const std::string& placement);
    NativeAdsHandler* RequestNativeAd(const std::string& key, const std::string& placement);
    // The remote native ad configuration (JSON).
    void LoadNativeAdConfig(const std::string& json);
    std::string nativeAdConfigJson;

    // --- what the game flow applies once the remote configuration has arrived
    // Runs `action` on the main loop on the first frame at which the chain network is initialised,
    // looked at once a frame from the next frame on. With no chain network, never (logged).
    void ExecuteOnAdMobReady(std::function<void()> action);
    void UseAdMobAdaptiveBanner(const std::string& ids, float reloadDelayed);
    void UseAdmobCollapsibleBanner(const std::string& ids, float reloadDelayed);
    void UseAdmobSemiAdaptiveBanner(const std::string& ids, float reloadDelayed);
    void SetAdmobAppOpenIdChain(const std::string& ids, float reloadDelayed);
    void SetAdmobInterIdChain(const std::string& ids, float reloadDelayed);
    void SetAdmobRewardIdChain(const std::string& ids, float reloadDelayed);
    void LoadInterAd() { LoadFullScreen(AdFormat::Interstitial); }
    void LoadRewardAd() { LoadFullScreen(AdFormat::Rewarded); }
    void LoadAppOpenAd() { LoadFullScreen(AdFormat::AppOpen); }

    // The app went to the background (true) or came back.
    void OnApplicationPause(bool paused);

private:
    // The hook's answer, else whether either network can reach its servers.
    bool InternetReachable() const;
    // The per-format fields of a full-screen format, so its loading is written once.
    struct FormatSlots {
        AdFormat format;
        std::optional<AdmobIdChain>& chain;
        bool& shouldLoadChain;
        int& retryAttempt;
        const std::string& mediationUnit;
    };
    // What is loading and what was loaded, per format.
    struct FormatLoad {
        bool loading = false;
        int generation = 0;               // a retry scheduled before a newer load started is dropped
        Clock::time_point loadedAt[2]{};  // by network (mediation 0, chain 1): app-open freshness
        std::string unitId[2];            // the unit of the loaded ad, for revenue
    };

    void OnInstanceAwake() override;
    void OnInstanceDestroy() override;
    void OnMediationReady();
    FormatSlots Slots(AdFormat format);
    FormatLoad& LoadOf(AdFormat format) { return loads_[static_cast<int>(format)]; }
    // The network that has an ad of `format` to show, chain first; null when neither has.
    AdNetwork* LoadedNetwork(AdFormat format, bool* chain) const;
    void LoadFullScreen(AdFormat format);
    void RetryLoad(AdFormat format, float seconds);
    void OnLoadResult(AdFormat format, bool chain, bool loaded, const std::string& error);
    void SetIdChain(AdFormat format, const std::string& ids, float reloadDelayed);

    void LockInterstitials(float seconds);
    void LockAppOpen(float gameSeconds);
    Clock::time_point Now() const { return utcNow ? utcNow() : Clock::now(); }
    bool IsFresh(bool chain) const;
    FullScreenAdEvents EventsFor(AdFormat format, bool chain, const std::string& placement);
    void ReportRevenue(bool chain, const std::string& placement, const std::string& unit,
                       const std::string& format, const AdValue& value);
    void OnInterClosed(bool chain);
    void OnInterShowFailed(const std::string& error);
    void OnRewardEarned(bool chain);
    void OnRewardClosed(bool chain, bool failed);
    void OnAppOpenClosed(bool chain);
    NativeAdsHandler* MakeNativeHandler(const NativeAdConfig& config, const std::string& placement);
    void ReloadAdaptiveBannerOnAdsClosed();

    // Banners (ads_banners.cpp).
    void ConfigureBanner(AdmobBanner& banner, const std::string& ids, const std::string& fallbackId,
                         float reloadDelayed, float firstLoadSeconds);
    void LoadBanner(AdmobBanner& banner);
    void OnBannerLoaded(AdmobBanner& banner);
    void OnBannerFailed(AdmobBanner& banner);
    void ApplyBannerVisibility();
    bool IsReadyAsCollapsible(const AdmobBanner& banner) const;
    void ShowAsCollapsible(AdmobBanner& banner, const std::string& placement);
    AdmobBanner& BannerInAdaptiveRole() { return semiIsAdaptive_ ? semiAdaptiveBanner : adaptiveBanner; }
    const AdmobBanner& BannerInAdaptiveRole() const {
        return semiIsAdaptive_ ? semiAdaptiveBanner : adaptiveBanner;
    }

    std::unique_ptr<AdNetwork> chain_, mediation_;
    bool initialized_ = false;
    bool mediationReady_ = false;
    bool chainReady_ = false;
    bool interShowing_ = false;
    bool rewardShowing_ = false;
    bool semiIsAdaptive_ = false;
    int appOpenShowId_ = 0;
    int pauseHandler_ = 0;
    FormatLoad loads_[3];
    std::vector<std::unique_ptr<NativeAdsHandler>> nativeHandlers_;
};

}  // namespace ws
