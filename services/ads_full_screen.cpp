// Showing interstitial, rewarded and app-open ads, and what their networks report while on screen.
#include "engine/log.h"
#include "services/ad_log_text.h"
#include "services/ads_manager.h"
#include "services/main_loop.h"

namespace ws {

// Builds the callbacks a network receives with one ad. They may run long after the show call
// returned, so format, chain, placement and unit are captured by value. Callers must set the
// part's showing flag before the ad is handed over, and for app-open ads also raise showId,
// because that is what each reply is checked against.
FullScreenAdEvents AdsManager::EventsFor(AdFormat format, bool chain, const std::string& placement) {
    // Read now because the next successful load on the same network overwrites unitId, and revenue
    // may still be reported for this ad after that.
    const std::string unit = LoadOf(format).unitId[chain];
    const int appOpenShow = appOpen.showId;
    // Each reply counts only while its ad is the one on screen: a network that reports twice, or
    // after the ad was taken down, changes nothing.
    auto current = [this, format, appOpenShow] {
        switch (format) {
            case AdFormat::Interstitial:
                return interstitial.showing;
            case AdFormat::Rewarded:
                return rewarded.showing;
            case AdFormat::AppOpen:
                // The flag alone is not enough for app-open ads, since one can be taken down by
                // the timeout in ShowAppOpenAds. If show 3 is taken down and show 4 is up, a late
                // reply to show 3 compares 3 with 4 and is dropped.
                return appOpen.showing && appOpenShow == appOpen.showId;
        }
        return false;
    };
    FullScreenAdEvents events;
    events.onOpened = [this, current] {
        if (!current()) return;
        LockAppOpen(kFullScreenAppOpenLockSeconds);
    };
    events.onImpression = [this, format, placement, current] {
        if (!current()) return;
        if (format == AdFormat::Interstitial) OnInterstitialAdRecordImpression(placement);
        if (format == AdFormat::Rewarded) OnRewardedAdRecordImpression(placement);
    };
    // Has no current() check, unlike the others: revenue reported after the ad closed is still
    // recorded.
    events.onPaid = [this, format, chain, placement, unit](const AdValue& value) {
        ReportRevenue(chain, placement, unit, FormatName(format), value);
    };
    events.onRewardEarned = [this, chain, current] {
        if (current()) OnRewardEarned(chain);
    };
    events.onClosed = [this, format, chain, current] {
        if (!current()) return;
        if (format == AdFormat::Interstitial) OnInterClosed(chain);
        // The reward must be reported before the close. Closing clears rewarded.showing, so a
        // later onRewardEarned fails current() and pays nothing.
        if (format == AdFormat::Rewarded) OnRewardClosed(chain, false);
        if (format == AdFormat::AppOpen) OnAppOpenClosed(chain);
    };
    events.onShowFailed = [this, format, chain, current](const std::string& error) {
        if (!current()) return;
        Log::Warning(std::string(ad_log::Title(format)) + " ad failed to show: " + error);
        if (format == AdFormat::Interstitial) OnInterShowFailed(error);
        if (format == AdFormat::Rewarded) OnRewardClosed(chain, true);
        // The cover opened for it must still lift.
        if (format == AdFormat::AppOpen) OnAppOpenClosed(chain);
    };
    return events;
}

// Passes revenue on in whole currency units. The chain network's figure is divided by a million
// and keeps its own currency, so 2500 becomes 0.0025; the mediation network's figure goes out as
// it is, labelled usd.
void AdsManager::ReportRevenue(bool chain, const std::string& placement, const std::string& unit,
                               const std::string& format, const AdValue& value) {
    AdNetwork* network = chain ? chain_.get() : mediation_.get();
    if (!network) return;
    if (chain)
        OnAdsRevenueRecordedEvent(placement, unit, network->name(), format, value.value / 1e6,
                                  value.currency);
    else
        OnAdsRevenueRecordedEvent(placement, unit, network->name(), format, value.value, "usd");
}

// The order of the checks decides the reason the caller hears. With nothing loaded while a lock is
// also running, the answer is Unloaded, because the locks are looked at last. The callback may be
// empty.
void AdsManager::ShowInterAds(const std::string& placement, ClosedEvent closedEvent) {
    auto report = [&](InterAdCloseReason reason, const char* why) {
        Log::Info("Interstitial \"" + placement + "\" not shown: " + ToString(reason) + why);
        if (closedEvent) closedEvent(reason);
    };
    // The first request keeps its callback: a second one is answered at once instead of taking
    // the first one's place.
    if (interstitial.showing)
        return report(InterAdCloseReason::Interval, " (another interstitial is pending)");
    if (!settings.adsEnabled) return report(InterAdCloseReason::None, "");
    bool chain = false;
    AdNetwork* network = LoadedNetwork(AdFormat::Interstitial, &chain);
    if (!network) return report(InterAdCloseReason::Unloaded, "");
    if (locks.interAdsIntervalCompleted > 0) return report(InterAdCloseReason::Interval, "");
    // Placement, callback and flag are set before ShowFullScreen, so a network that reports from
    // inside that call finds the request in place. With the flag still false, its reply would be
    // dropped and the caller left unanswered.
    interstitial.placement = placement;
    interstitial.closeAction = std::move(closedEvent);
    interstitial.showing = true;
    Log::Info("Interstitial \"" + placement + "\" shown from the " + ad_log::Network(chain));
    network->ShowFullScreen(AdFormat::Interstitial, EventsFor(AdFormat::Interstitial, chain, placement));
}

// Ends an interstitial that was shown: sends the next load back to the top of the id chain,
// answers the caller, then starts the interval lock. The load comes before the callback, so the
// next ad is already on its way while the caller's code runs.
void AdsManager::OnInterClosed(bool chain) {
    interstitial.showing = false;
    interstitial.load.shouldLoadChain = true;
    if (interstitial.load.idChain) interstitial.load.idChain->Reset();
    LoadInterAd();
    if (ClosedEvent closed = std::exchange(interstitial.closeAction, nullptr))
        closed(InterAdCloseReason::ShowSucceeded);
    LockInterstitials(settings.interAdsInterval);
    ReloadAdaptiveBannerOnAdsClosed();
    Log::Info(std::string("Interstitial closed on the ") + ad_log::Network(chain));
    OnInterstitialAdClosed(interstitial.placement);
}

// A failed show starts no interval lock, reloads no banner and raises no OnInterstitialAdClosed,
// so the player can be offered the next interstitial as soon as one is loaded.
void AdsManager::OnInterShowFailed(const std::string&) {
    interstitial.showing = false;
    interstitial.load.shouldLoadChain = true;
    if (interstitial.load.idChain) interstitial.load.idChain->Reset();
    LoadInterAd();
    // Taken before the call, so the request is answered once even if the network reports again.
    if (ClosedEvent closed = std::exchange(interstitial.closeAction, nullptr))
        closed(InterAdCloseReason::ShowFailed);
}

// Looks at neither settings.adsEnabled nor the interstitial locks, so rewarded ads stay available
// with advertising disabled. When the request is ignored or nothing is ready, succeededEvent is
// dropped without being called.
void AdsManager::ShowRewardAds(const std::string& placement, std::function<void()> succeededEvent) {
    if (rewarded.showing) {
        Log::Warning("Rewarded \"" + placement + "\" asked for while another is on screen; ignored");
        return;
    }
    bool chain = false;
    AdNetwork* network = LoadedNetwork(AdFormat::Rewarded, &chain);
    if (!network) {
        // Asked only once nothing is loaded, to choose which of the two not-ready events the game
        // hears.
        bool online = InternetReachable();
        Log::Info("Rewarded \"" + placement + "\" not ready" +
                  (online ? ": still loading" : ": no internet"));
        if (online)
            OnRewardedAdsNotReadyCauseLoading();
        else
            OnRewardedAdsNotReadyCauseNoInternet();
        return;
    }
    rewarded.placement = placement;
    rewarded.succeededAction = std::move(succeededEvent);
    rewarded.showing = true;
    Log::Info("Rewarded \"" + placement + "\" shown from the " + ad_log::Network(chain));
    network->ShowFullScreen(AdFormat::Rewarded, EventsFor(AdFormat::Rewarded, chain, placement));
    OnRewardedAdStateChanged(false);
}

void AdsManager::OnRewardEarned(bool chain) {
    // Taken at the first report, so a reward reported twice pays once.
    std::function<void()> reward = std::exchange(rewarded.succeededAction, nullptr);
    // Empty when the reward was already paid or the request came without an action.
    if (!reward) return;
    Log::Info("Reward earned for \"" + rewarded.placement + "\"");
    // On the mediation path the action has already left succeededAction, so the ad closing within
    // the 0.25 s delay clears an empty member and the reward still arrives.
    if (chain)
        reward();
    else
        RunAfterRealSeconds(*this, kMediationRewardDelaySeconds, std::move(reward));
}

// Serves both a normal close and a failed show. Both reset the state and load the next ad; a
// failure stops there, with no lock, banner reload or closed event.
void AdsManager::OnRewardClosed(bool chain, bool failed) {
    rewarded.showing = false;
    rewarded.succeededAction = nullptr;  // closed without the reward: it never comes
    rewarded.load.shouldLoadChain = true;
    if (rewarded.load.idChain) rewarded.load.idChain->Reset();
    // Must come before LoadRewardAd, which sets the state to Requested when it starts a load; the
    // other way round that would be lost.
    rewarded.requestState = RewardedAdsRequestState::None;
    LoadRewardAd();
    if (failed) return;
    // Either network's rewarded ad paces the interstitials the same way.
    LockInterstitials(settings.interAfterRewardedCooldown);
    ReloadAdaptiveBannerOnAdsClosed();
    Log::Info(std::string("Rewarded closed on the ") + ad_log::Network(chain));
    OnRewardedAdClosed(rewarded.placement);
}

// Tries the chain network first, then mediation, and shows the first ad that is loaded and fresh.
// True means an ad was handed to its network, not that it appeared: a failure arrives later
// through onShowFailed.
bool AdsManager::ShowAppOpenAds() {
    if (!settings.adsEnabled || locks.blockAppOpenAd > 0 || appOpen.showing || interstitial.showing ||
        rewarded.showing)
        return false;
    for (bool chain : {true, false}) {
        AdNetwork* network = chain ? chain_.get() : mediation_.get();
        if (!network || !(chain ? chainReady_ : mediationReady_) || !network->IsLoaded(AdFormat::AppOpen))
            continue;
        // Age is judged for each network separately. A stale ad starts a new load and the loop
        // goes on, so a fresh ad of the other network can still be shown this time.
        if (!IsFresh(chain)) {
            Log::Info(std::string("App-open ad of the ") + ad_log::Network(chain) +
                      " is over 2 hours old; not shown");
            LoadAppOpenAd();
            continue;
        }
        appOpen.showing = true;
        // Raised before EventsFor, which copies the new number into the callbacks; the timeout
        // below keeps it as well.
        const int show = ++appOpen.showId;
        Log::Info("App-open \"" + appOpen.placement + "\" shown from the " + ad_log::Network(chain));
        network->ShowFullScreen(AdFormat::AppOpen, EventsFor(AdFormat::AppOpen, chain, appOpen.placement));
        OnAppOpenAdReadyToShow(appOpen.placement);
        // The cover behind it waits for its close; an ad that never reports one is taken down.
        RunAfterRealSeconds(*this, settings.appOpenCloseTimeoutSeconds, [this, show, chain] {
            // The ad has already closed, or a later one is up with its own timer.
            if (!appOpen.showing || show != appOpen.showId) return;
            Log::Warning("App-open ad did not report closing within " +
                         ad_log::Seconds(settings.appOpenCloseTimeoutSeconds) + "; taken down");
            // Looked up again when the timer fires, since the manager may have let go of its
            // networks by then.
            AdNetwork* network = chain ? chain_.get() : mediation_.get();
            if (network) network->DismissFullScreen(AdFormat::AppOpen);
            OnAppOpenClosed(chain);
        });
        return true;
    }
    return false;
}

// The common end of an app-open ad, reached from a close, a failed show or the timeout. Clearing
// showing makes later replies to the same ad fail their check.
void AdsManager::OnAppOpenClosed(bool chain) {
    appOpen.load.shouldLoadChain = true;
    if (appOpen.load.idChain) appOpen.load.idChain->Reset();
    appOpen.showing = false;
    LoadAppOpenAd();
    LockInterstitials(kAppOpenInterLockSeconds);
    // Adds to the lock taken when the ad opened. After a mediation ad the next app-open ad
    // therefore waits 5 s of game time from the close as well.
    if (!chain) LockAppOpen(kFullScreenAppOpenLockSeconds);
    ReloadAdaptiveBannerOnAdsClosed();
    OnAppOpenAdClosed(appOpen.placement);
    // Reset last, because the closed event above must still carry the placement of the ad that
    // just ended.
    appOpen.placement = Placement_AppOpenAppPaused;
}

}  // namespace ws
