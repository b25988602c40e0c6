// The chain network's three banners: the adaptive one at the bottom (or top) of the screen, and the
// collapsible and semi-adaptive ones that take turns as the collapsible banner.
#include "engine/log.h"
#include "services/ad_log_text.h"
#include "services/ads_manager.h"
#include "services/main_loop.h"

namespace ws {
namespace {

// Delays before the first load: with the adaptive banner's 0 they spread the loads out, at 0, 2
// and 5 seconds after each is configured.
constexpr float kCollapsibleFirstLoadSeconds = 5;
constexpr float kSemiFirstLoadSeconds = 2;

}  // namespace

void AdsManager::UseAdMobAdaptiveBanner(const std::string& ids, float reloadDelayed) {
    ConfigureBanner(adaptiveBanner, ids, adUnitIds.admobAdaptiveBannerDefault, reloadDelayed, 0);
}
void AdsManager::UseAdmobCollapsibleBanner(const std::string& ids, float reloadDelayed) {
    ConfigureBanner(collapsibleBanner, ids, adUnitIds.admobCollapsibleBannerDefault, reloadDelayed,
                    kCollapsibleFirstLoadSeconds);
}
void AdsManager::UseAdmobSemiAdaptiveBanner(const std::string& ids, float reloadDelayed) {
    ConfigureBanner(semiAdaptiveBanner, ids, "", reloadDelayed, kSemiFirstLoadSeconds);
}

// `banner` has to be one of the manager's own members, because the timer and the network's replies
// keep the reference after this returns. The chain is stored even when there is no network; in
// that case nothing is loaded here.
void AdsManager::ConfigureBanner(AdmobBanner& banner, const std::string& ids, const std::string& fallbackId,
                                 float reloadDelayed, float firstLoadSeconds) {
    banner.idChain = MakeIdChain(ids, fallbackId, reloadDelayed);
    if (!banner.idChain || !chain_) return;
    if (firstLoadSeconds <= 0)
        LoadBanner(banner);
    else
        RunAfterRealSeconds(*this, firstLoadSeconds, [this, &banner] { LoadBanner(banner); });
}

void AdsManager::LoadBanner(AdmobBanner& banner) {
    if (!chain_ || !banner.idChain) return;
    // Destroying the old view takes it off the screen and ends its replies, so the flags below
    // describe a banner that is neither loaded nor shown.
    banner.bannerView.reset();
    banner.adLoaded = false;
    banner.isShowing = false;
    BannerRequest request;
    request.unitId = banner.idChain->GetId();
    request.bottom = useBottomBanner;
    if (banner.loadAsCollapsible) {
        auto ms = static_cast<long long>(world().time().realtimeSinceStartup() * 1000);
        request.extras = {{"collapsible", useBottomBanner ? "bottom" : "top"},
                          {"collapsible_request_id", std::to_string(ms)}};
    }
    BannerEvents events;
    events.onLoaded = [this, &banner] { OnBannerLoaded(banner); };
    events.onFailed = [this, &banner](const std::string& error) {
        Log::Info(banner.name + " banner failed to load (" + error + ")");
        OnBannerFailed(banner);
    };
    events.onOpened = [&banner] {
        // The handler is taken out of its slot before it runs: it fires once, and may set a new
        // one without that being wiped afterwards.
        if (auto open = std::exchange(banner.OnAdOpen, nullptr)) open();
    };
    events.onClosed = [this, &banner] {
        if (auto close = std::exchange(banner.OnAdClose, nullptr)) close();
        if (banner.hideOnClose && banner.bannerView) {
            banner.bannerView->Hide();
            banner.isShowing = false;
        }
        // Not inside the view's own reply: the view goes when it loads again.
        if (banner.reloadOnClose) RunOnMainLoop(*this, [this, &banner] { LoadBanner(banner); });
    };
    // The unit is copied because OnBannerLoaded resets the chain, after which GetId() names the
    // last id even if an earlier one filled this view. Placement and format are read when the
    // payment arrives.
    events.onPaid = [this, &banner, unit = request.unitId](const AdValue& value) {
        ReportRevenue(true, banner.placement, unit, banner.format, value);
    };
    // Replies come on a later frame, so bannerView is already set when OnBannerLoaded follows it.
    banner.bannerView = chain_->LoadBanner(request, std::move(events));
}

void AdsManager::OnBannerLoaded(AdmobBanner& banner) {
    banner.idChain->Reset();
    banner.loadRetryAttemp = 0;
    banner.adLoaded = true;
    Log::Info(banner.name + " banner loaded");
    if (banner.loadAsCollapsible) {
        if (!banner.bannerView->IsCollapsible() && banner.reloadIfNotCollapsible) {
            BannerView* view = banner.bannerView.get();
            RunAfterRealSeconds(*this, kReloadIfNotCollapsibleSeconds, [this, &banner, view] {
                // The old pointer is compared, not followed: if the view was replaced or has gone
                // on show during the wait, this reload is dropped.
                if (banner.bannerView.get() == view && !banner.isShowing) LoadBanner(banner);
            });
        }
        return;  // it waits, hidden, for a collapsible request
    }
    ApplyBannerVisibility();
    OnBannerResized();
}

// With ids a, b, c, a failure of c waits reloadDelayed and tries b, then a. When a fails too, the
// chain goes back to c after 2 s, and after 4, 8 and so on up to 128 s for later full rounds; a
// successful load clears the count.
void AdsManager::OnBannerFailed(AdmobBanner& banner) {
    banner.adLoaded = false;
    float delay;
    if (!banner.idChain->IsBottom()) {
        banner.idChain->Next();
        delay = banner.idChain->reloadDelayed;
    } else {
        banner.idChain->Reset();
        delay = BackoffSeconds(++banner.loadRetryAttemp);
    }
    BannerView* view = banner.bannerView.get();
    RunAfterRealSeconds(*this, delay, [this, &banner, view] {
        if (banner.bannerView.get() == view) LoadBanner(banner);
    });
}

void AdsManager::ApplyBannerVisibility() {
    const bool visible = isShowingBanner > 0 && adsEnabled;
    AdmobBanner& banner = BannerInAdaptiveRole();
    // Before the load there is nothing to show; OnBannerLoaded calls this again for the adaptive
    // banner, so an early request still takes effect.
    if (!banner.bannerView || !banner.adLoaded) return;
    Log::Info(visible ? "show admob banner" : "hide admob banner");
    if (visible)
        banner.bannerView->Show();
    else
        banner.bannerView->Hide();
    banner.isShowing = visible;
}

void AdsManager::ReloadAdaptiveBannerOnAdsClosed() {
    if (!reloadAdmobAdaptiveBannerOnAdsClosed || !chain_ || !adaptiveBanner.idChain) return;
    Log::Info("reload admob adaptive banner on ads closed");
    if (semiIsAdaptive_) {
        // The semi-adaptive banner goes back to waiting as a collapsible one.
        semiIsAdaptive_ = false;
        // Restores the three flags ShowAsCollapsible switched off; the reload then removes the
        // view that stood in for the adaptive banner.
        semiAdaptiveBanner.reloadIfNotCollapsible = semiAdaptiveBanner.hideOnClose =
            semiAdaptiveBanner.reloadOnClose = true;
        LoadBanner(semiAdaptiveBanner);
    }
    LoadBanner(adaptiveBanner);
}

float AdsManager::GetAdaptiveBannerHeightInPixels() const {
    const AdmobBanner& banner = BannerInAdaptiveRole();
    return banner.bannerView && banner.adLoaded ? banner.bannerView->HeightInPixels() : 0;
}

bool AdsManager::IsReadyAsCollapsible(const AdmobBanner& banner) const {
    return !banner.isShowing && banner.adLoaded && banner.bannerView && banner.bannerView->IsCollapsible();
}

// True means a banner was shown or scheduled; a scheduled one may still be dropped when its timer
// finds it no longer ready. useSemiBannerAsCollapsible lets the two take turns: if the flag is
// false and the collapsible one alone is ready, it becomes true, and when both are ready next, the
// semi-adaptive one shows.
bool AdsManager::ShowCollapsibleBanner(const std::string& placement, float delayTime) {
    const std::string asked =
        "Collapsible banner \"" + placement + "\" asked for in " + ad_log::Seconds(delayTime);
    if (!adsEnabled) {
        Log::Info(asked + ": advertising is disabled");
        return false;
    }
    if (!doneCollapsibleBannerInterval) {
        Log::Info(asked + ": too soon after the last one");
        return false;
    }
    const bool collapsibleReady = IsReadyAsCollapsible(collapsibleBanner);
    const bool semiReady = !semiIsAdaptive_ && IsReadyAsCollapsible(semiAdaptiveBanner);
    if (collapsibleReady && semiReady) {
        ShowAsCollapsible(useSemiBannerAsCollapsible ? semiAdaptiveBanner : collapsibleBanner, placement);
        useSemiBannerAsCollapsible = false;
        return true;  // shown
    }
    if (collapsibleReady || semiReady) {
        AdmobBanner& banner = collapsibleReady ? collapsibleBanner : semiAdaptiveBanner;
        Log::Info(asked + ": " + banner.name + " shows then");
        RunAfterRealSeconds(*this, admobCollapsibleBannerShowDelayTime + delayTime,
                            [this, &banner, placement] {
                                // Ads may be switched off or the banner reloaded during the wait,
                                // so both are tested again before the view is used.
                                if (adsEnabled && IsReadyAsCollapsible(banner))
                                    ShowAsCollapsible(banner, placement);
                            });
        useSemiBannerAsCollapsible = !useSemiBannerAsCollapsible;
        return true;
    }
    if (collapsibleBanner.bannerView && !collapsibleBanner.isShowing) {
        // Nothing collapsible came back: the plain one shows for a moment and loads again.
        Log::Info(asked + ": none collapsible, the collapsible slot shows what it has");
        collapsibleBanner.bannerView->Show();
        collapsibleBanner.isShowing = true;
        BannerView* view = collapsibleBanner.bannerView.get();
        RunAfterRealSeconds(*this, kCollapsibleFallbackShowSeconds, [this, view] {
            // A load in the meantime has put another view here, which this timer must leave alone.
            if (collapsibleBanner.bannerView.get() != view) return;
            collapsibleBanner.bannerView->Hide();
            collapsibleBanner.isShowing = false;
            LoadBanner(collapsibleBanner);
        });
        return true;
    }
    Log::Info(asked + ": no banner loaded");
    return false;
}

// Expects a ready banner: the view is used unchecked, and the callers test it with
// IsReadyAsCollapsible. The handlers are set before Show() so that they are in place when the
// banner opens.
void AdsManager::ShowAsCollapsible(AdmobBanner& banner, const std::string& placement) {
    banner.placement = placement;
    banner.OnAdOpen = [this] {
        if (auto open = std::exchange(CollapsibleBannerOpenningEvent, nullptr)) open();
    };
    banner.OnAdClose = [this] {
        if (auto close = std::exchange(CollapsibleBannerClosedEvent, nullptr)) close();
        // The pause runs from the collapse, not from the show; until the timer ends,
        // ShowCollapsibleBanner refuses requests.
        doneCollapsibleBannerInterval = false;
        RunAfterRealSeconds(*this, collapsibleBannerInterval,
                            [this] { doneCollapsibleBannerInterval = true; });
    };
    if (&banner == &semiAdaptiveBanner) {
        // It stays on as the bottom banner once collapsed, in the adaptive banner's place.
        banner.reloadIfNotCollapsible = banner.hideOnClose = banner.reloadOnClose = false;
        // Dropping the view clears the place and also voids a pending retry, whose stored pointer
        // no longer matches. ReloadAdaptiveBannerOnAdsClosed can load this banner again.
        adaptiveBanner.bannerView.reset();
        adaptiveBanner.adLoaded = adaptiveBanner.isShowing = false;
        semiIsAdaptive_ = true;
    }
    Log::Info("show collapsible banner " + banner.name + " for \"" + placement + "\"");
    banner.bannerView->Show();
    banner.isShowing = true;
}

}  // namespace ws
