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
#include <functional>
#include <memory>
#include <string>

#include "engine/event.h"
#include "services/ad_network.h"
#include "services/ad_placements.h"
#include "services/ads_manager_ext.h"
#include "services/ads_parts.h"
#include "services/singleton.h"

namespace ws {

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

    // --- what it keeps, by part (ads_parts.h)
    AdUnitIds adUnitIds;
    AdSettings settings;
    AdLocks locks;
    AdaptiveBannerAds adaptiveBanner;
    CollapsibleBannerAds collapsibleBanner;
    InterstitialAds interstitial;
    RewardedAds rewarded;
    AppOpenAds appOpen;
    NativeAdSlots native;
    AdHooks hooks;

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
    void UseBottomBanner() { settings.useBottomBanner = true; }
    void UsePortraitBanner() { settings.usePortraitBanner = true; }
    // Adds 1 (visible) or -1 to adaptiveBanner.isShowingBanner and raises OnBannerVisibilityUpdated with it.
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
    // What the banner takes off the bottom of the screen now: its height while it shows there, else 0.
    float BottomBannerHeightInPixels() const;

    // Native ads by configuration key.
    void PreLoadAdWithKey(const std::string& key);
    NativeAdsHandler* RequestPreloadedNativeAd(const std::string& key, const std::string& placement);
    NativeAdsHandler* RequestNativeAd(const std::string& key, const std::string& placement);
    // The remote native ad configuration (JSON).
    void LoadNativeAdConfig(const std::string& json);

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
    void OnInstanceAwake() override;
    void OnInstanceDestroy() override;
    void OnMediationReady();
    FullScreenLoad& LoadOf(AdFormat format);
    const std::string& MediationUnit(AdFormat format) const;
    // The network that has an ad of `format` to show, chain first; null when neither has.
    AdNetwork* LoadedNetwork(AdFormat format, bool* chain) const;
    void LoadFullScreen(AdFormat format);
    void RetryLoad(AdFormat format, float seconds);
    void OnLoadResult(AdFormat format, bool chain, bool loaded, const std::string& error);
    void SetIdChain(AdFormat format, const std::string& ids, float reloadDelayed);

    void LockInterstitials(float seconds);
    void LockAppOpen(float gameSeconds);
    Clock::time_point Now() const { return hooks.utcNow ? hooks.utcNow() : Clock::now(); }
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
    AdmobBanner& BannerInAdaptiveRole() {
        return collapsibleBanner.semiIsAdaptive ? collapsibleBanner.semiAdaptive : adaptiveBanner.banner;
    }
    const AdmobBanner& BannerInAdaptiveRole() const {
        return collapsibleBanner.semiIsAdaptive ? collapsibleBanner.semiAdaptive : adaptiveBanner.banner;
    }

    std::unique_ptr<AdNetwork> chain_, mediation_;
    bool initialized_ = false;
    bool mediationReady_ = false;
    bool chainReady_ = false;
    int pauseHandler_ = 0;
};

}  // namespace ws
