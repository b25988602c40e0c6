#pragma once
// What AdsManager keeps, one plain struct per ad format plus its switches and locks, so each
// format's state sits together and its loading and showing read against one struct.
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ad_id_chain.h"
#include "services/ad_network.h"
#include "services/ad_placements.h"
#include "services/native_ads.h"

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

// Switches and pace; the game flow copies the remote values in once they have arrived.
struct AdSettings {
    bool adsEnabled = true;
    float interAdsInterval = 25;
    float interAfterRewardedCooldown = 15;
    float collapsibleBannerInterval = 10;
    float admobCollapsibleBannerShowDelayTime = 0.3f;
    bool reloadAdmobAdaptiveBannerOnAdsClosed = true;
    bool useBottomBanner = false;
    bool usePortraitBanner = false;
    // An app-open ad that never reports closing is taken down after this many real seconds, so
    // the loading cover behind it always lifts.
    float appOpenCloseTimeoutSeconds = 30;
};

// The running locks: each timer adds one while it runs.
struct AdLocks {
    int interAdsIntervalCompleted = 0;  // interstitials wait while above 0
    int blockAppOpenAd = 0;             // app-open ads wait while above 0
};

// How one full-screen format loads: its id chain on the chain network first, the mediation unit
// once the chain is spent, backing off; and what was loaded from which network.
struct FullScreenLoad {
    std::optional<AdmobIdChain> idChain;
    bool shouldLoadChain = false;  // the next load goes to the chain network
    int retryAttempt = 0;          // mediation failures in a row, for the back-off
    bool loading = false;
    int generation = 0;  // a retry scheduled before a newer load started is dropped
    std::chrono::system_clock::time_point loadedAt[2]{};  // by network (mediation 0, chain 1)
    std::string unitId[2];                                // the unit of the loaded ad, for revenue
};

struct InterstitialAds {
    FullScreenLoad load;
    std::string placement;  // of the last one shown
    // The shown request's callback, taken when it is answered so it runs once.
    std::function<void(InterAdCloseReason)> closeAction;
    bool showing = false;
};

struct RewardedAds {
    FullScreenLoad load;
    RewardedAdsRequestState requestState = RewardedAdsRequestState::None;
    std::string placement;  // of the last one shown
    // The shown request's reward, taken at the first report of it so it pays once.
    std::function<void()> succeededAction;
    bool showing = false;
};

struct AppOpenAds {
    FullScreenLoad load;
    std::string placement = AdPlacements::Placement_AppOpenAppOpen;
    bool showing = false;
    int showId = 0;  // which showing a late reply belongs to
};

// One of the chain network's three banners.
struct AdmobBanner {
    std::string name, placement, format;
    bool loadAsCollapsible = false, reloadIfNotCollapsible = false, hideOnClose = false,
         reloadOnClose = false;
    std::unique_ptr<BannerView> bannerView;
    int loadRetryAttempt = 0;
    bool adLoaded = false;
    std::optional<AdmobIdChain> idChain;
    std::function<void()> OnAdOpen, OnAdClose;
    bool isShowing = false;
};

// The banner at the bottom (or top) of the screen.
struct AdaptiveBannerAds {
    AdmobBanner banner;
    // Visibility counter: the banner in the adaptive role shows while it is above 0.
    int isShowingBanner = 0;
};

// The collapsible and semi-adaptive banners, which take turns as the collapsible banner; a
// semi-adaptive one that has collapsed stays on in the adaptive banner's place.
struct CollapsibleBannerAds {
    AdmobBanner collapsible, semiAdaptive;
    bool semiIsAdaptive = false;
    bool useSemiBannerAsCollapsible = true;
    bool doneCollapsibleBannerInterval = true;  // false for collapsibleBannerInterval after a close
    // The next collapsible banner's opening and closing; each runs once.
    std::function<void()> CollapsibleBannerOpeningEvent, CollapsibleBannerClosedEvent;
};

// Native ads by configuration key.
struct NativeAdSlots {
    std::string configJson;  // the remote configuration as it came
    AdMobNativeAdConfigPool configPool;
    std::map<std::string, std::deque<NativeAdsHandler*>> preloaded;
    std::vector<std::unique_ptr<NativeAdsHandler>> handlers;  // every one made, preloaded or not
};

// What the game flow fills at start-up.
struct AdHooks {
    // The player's woodturning level, against which AdsManagerExt's banner thresholds are compared.
    // Unset, the level counts as 0.
    std::function<int()> woodturningLevel;
    // Whether the device has any network reachability; unset, the networks are asked.
    std::function<bool()> internetReachable;
    // Opens the full-screen native engagement view when it has its minimum of ads loaded; whether it
    // opened. Unset, it never opens.
    std::function<bool()> openNativeAdViewEngage;
    // UTC now, for the age of app-open ads; unset is the system clock.
    std::function<std::chrono::system_clock::time_point()> utcNow;
};

}  // namespace ws
