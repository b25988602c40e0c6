// The chain network's three banners: the adaptive one at the bottom (or top) of the screen, and the
// collapsible and semi-adaptive ones that take turns as the collapsible banner.
#include "engine/log.h"
#include "services/ad_log_text.h"
#include "services/ads_manager.h"
#include "services/main_loop.h"

namespace ws {
namespace {

// Waits before the first load of the two collapsible candidates; the adaptive banner passes 0 and
// loads at once.
constexpr float kCollapsibleFirstLoadSeconds = 5;
constexpr float kSemiFirstLoadSeconds = 2;

}  // namespace

void AdsManager::UseAdMobAdaptiveBanner(const std::string& ids, float reloadDelayed) {
    ConfigureBanner(adaptiveBanner.banner, ids, adUnitIds.admobAdaptiveBannerDefault, reloadDelayed, 0);
}
void AdsManager::UseAdmobCollapsibleBanner(const std::string& ids, float reloadDelayed) {
    ConfigureBanner(collapsibleBanner.collapsible, ids, adUnitIds.admobCollapsibleBannerDefault,
                    reloadDelayed, kCollapsibleFirstLoadSeconds);
}
void AdsManager::UseAdmobSemiAdaptiveBanner(const std::string& ids, float reloadDelayed) {
    ConfigureBanner(collapsibleBanner.semiAdaptive, ids, "", reloadDelayed, kSemiFirstLoadSeconds);
}

// Stores the id chain even when there is no chain network, but loads only with both. The delayed
// load captures the slot by reference, so `banner` must be one of the manager's own slots and not
// a temporary.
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
    // Dropping the old view first takes it off the screen and ends its replies, so none of them
    // can change the state reset below.
    banner.bannerView.reset();
    banner.adLoaded = false;
    banner.isShowing = false;
    BannerRequest request;
    request.unitId = banner.idChain->GetId();
    request.bottom = settings.useBottomBanner;
    if (banner.loadAsCollapsible) {
        // Milliseconds since start-up, so 12.345 s gives "12345"; later loads get a different id.
        auto ms = static_cast<long long>(world().time().realtimeSinceStartup() * 1000);
        request.extras = {{"collapsible", settings.useBottomBanner ? "bottom" : "top"},
                          {"collapsible_request_id", std::to_string(ms)}};
    }
    BannerEvents events;
    events.onLoaded = [this, &banner] { OnBannerLoaded(banner); };
    events.onFailed = [this, &banner](const std::string& error) {
        Log::Info(banner.name + " banner failed to load (" + error + ")");
        OnBannerFailed(banner);
    };
    events.onOpened = [&banner] {
        // The handler is emptied before it runs, so it fires once per showing and may itself
        // install a new one.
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
    // The unit id is copied because the chain may have moved to another id by the time revenue is
    // reported; the placement is read at that moment, since it is set when the banner is shown.
    events.onPaid = [this, &banner, unit = request.unitId](const AdValue& value) {
        ReportRevenue(true, banner.placement, unit, banner.format, value);
    };
    // Replies come on a later frame, so the view is already stored here when OnBannerLoaded uses
    // it.
    banner.bannerView = chain_->LoadBanner(request, std::move(events));
}

void AdsManager::OnBannerLoaded(AdmobBanner& banner) {
    // A success puts the chain back on its last id and clears the back-off, so the next load
    // starts from the top again.
    banner.idChain->Reset();
    banner.loadRetryAttempt = 0;
    banner.adLoaded = true;
    Log::Info(banner.name + " banner loaded");
    if (banner.loadAsCollapsible) {
        if (!banner.bannerView->IsCollapsible() && banner.reloadIfNotCollapsible) {
            BannerView* view = banner.bannerView.get();
            RunAfterRealSeconds(*this, kReloadIfNotCollapsibleSeconds, [this, &banner, view] {
                // The view pointer serves as a ticket: if the slot has loaded again or is on
                // screen by now, this reload is dropped.
                if (banner.bannerView.get() == view && !banner.isShowing) LoadBanner(banner);
            });
        }
        return;  // it waits, hidden, for a collapsible request
    }
    ApplyBannerVisibility();
    OnBannerResized();
}

// Steps down the chain at its fixed delay, then backs off after a full pass. With ids a, b, c,
// failures of c and b lead to b and a; when a fails the chain returns to c after 2 s, and after
// the next full pass 4 s, up to 128 s.
void AdsManager::OnBannerFailed(AdmobBanner& banner) {
    banner.adLoaded = false;
    float delay;
    if (!banner.idChain->IsBottom()) {
        banner.idChain->Next();
        delay = banner.idChain->reloadDelayed;
    } else {
        banner.idChain->Reset();
        delay = BackoffSeconds(++banner.loadRetryAttempt);
    }
    BannerView* view = banner.bannerView.get();
    RunAfterRealSeconds(*this, delay, [this, &banner, view] {
        // Any load made in the meantime has replaced the view, and this retry then does nothing,
        // so a slot doesn't end up with two loads in turn.
        if (banner.bannerView.get() == view) LoadBanner(banner);
    });
}

void AdsManager::ApplyBannerVisibility() {
    const bool visible = adaptiveBanner.isShowingBanner > 0 && settings.adsEnabled;
    AdmobBanner& banner = BannerInAdaptiveRole();
    // Nothing to show or hide yet; OnBannerLoaded calls this again once the ad is there.
    if (!banner.bannerView || !banner.adLoaded) return;
    Log::Info(visible ? "show admob banner" : "hide admob banner");
    if (visible)
        banner.bannerView->Show();
    else
        banner.bannerView->Hide();
    banner.isShowing = visible;
}

void AdsManager::ReloadAdaptiveBannerOnAdsClosed() {
    if (!settings.reloadAdmobAdaptiveBannerOnAdsClosed || !chain_ || !adaptiveBanner.banner.idChain) return;
    Log::Info("reload admob adaptive banner on ads closed");
    if (collapsibleBanner.semiIsAdaptive) {
        // The semi-adaptive banner goes back to waiting as a collapsible one.
        AdmobBanner& semi = collapsibleBanner.semiAdaptive;
        collapsibleBanner.semiIsAdaptive = false;
        // Undoes what ShowAsCollapsible switched off for this slot, so that it hides and reloads
        // again when the player collapses it.
        semi.reloadIfNotCollapsible = semi.hideOnClose = semi.reloadOnClose = true;
        LoadBanner(semi);
    }
    LoadBanner(adaptiveBanner.banner);
}

float AdsManager::GetAdaptiveBannerHeightInPixels() const {
    const AdmobBanner& banner = BannerInAdaptiveRole();
    return banner.bannerView && banner.adLoaded ? banner.bannerView->HeightInPixels() : 0;
}

// Zero for a banner at the top or one not on screen, unlike GetAdaptiveBannerHeightInPixels, which
// also counts a loaded banner that is hidden.
float AdsManager::BottomBannerHeightInPixels() const {
    const bool shown = settings.useBottomBanner && BannerInAdaptiveRole().isShowing;
    return shown ? GetAdaptiveBannerHeightInPixels() : 0;
}

bool AdsManager::IsReadyAsCollapsible(const AdmobBanner& banner) const {
    return !banner.isShowing && banner.adLoaded && banner.bannerView && banner.bannerView->IsCollapsible();
}

// Tries the slots in order: both ready, one ready, then the plain fallback. True means that a
// banner was shown or scheduled, false that the request was turned down.
bool AdsManager::ShowCollapsibleBanner(const std::string& placement, float delayTime) {
    const std::string asked =
        "Collapsible banner \"" + placement + "\" asked for in " + ad_log::Seconds(delayTime);
    if (!settings.adsEnabled) {
        Log::Info(asked + ": advertising is disabled");
        return false;
    }
    if (!collapsibleBanner.doneCollapsibleBannerInterval) {
        Log::Info(asked + ": too soon after the last one");
        return false;
    }
    CollapsibleBannerAds& slots = collapsibleBanner;
    const bool collapsibleReady = IsReadyAsCollapsible(slots.collapsible);
    // While the semi-adaptive banner stands in for the adaptive one it can't be picked as a
    // collapsible.
    const bool semiReady = !slots.semiIsAdaptive && IsReadyAsCollapsible(slots.semiAdaptive);
    if (collapsibleReady && semiReady) {
        // With both ready the flag picks one, which shows at once without the delay. Clearing the
        // flag gives the next such choice to the collapsible slot, unless a request with a single
        // ready banner flips it in between.
        ShowAsCollapsible(slots.useSemiBannerAsCollapsible ? slots.semiAdaptive : slots.collapsible,
                          placement);
        slots.useSemiBannerAsCollapsible = false;
        return true;  // shown
    }
    if (collapsibleReady || semiReady) {
        AdmobBanner& banner = collapsibleReady ? slots.collapsible : slots.semiAdaptive;
        Log::Info(asked + ": " + banner.name + " shows then");
        RunAfterRealSeconds(*this, settings.admobCollapsibleBannerShowDelayTime + delayTime,
                            [this, &banner, placement] {
                                // Checked again after the wait, since advertising may have been
                                // turned off or the banner shown or reloaded meanwhile.
                                if (settings.adsEnabled && IsReadyAsCollapsible(banner))
                                    ShowAsCollapsible(banner, placement);
                            });
        slots.useSemiBannerAsCollapsible = !slots.useSemiBannerAsCollapsible;
        return true;
    }
    AdmobBanner& plain = slots.collapsible;
    if (plain.bannerView && !plain.isShowing) {
        // Nothing collapsible came back: the plain one shows for a moment and loads again.
        Log::Info(asked + ": none collapsible, the collapsible slot shows what it has");
        plain.bannerView->Show();
        plain.isShowing = true;
        BannerView* view = plain.bannerView.get();
        RunAfterRealSeconds(*this, kCollapsibleFallbackShowSeconds, [this, &plain, view] {
            // If the slot has been loaded again, the new view is not this timer's to hide.
            if (plain.bannerView.get() != view) return;
            plain.bannerView->Hide();
            plain.isShowing = false;
            LoadBanner(plain);
        });
        return true;
    }
    Log::Info(asked + ": no banner loaded");
    return false;
}

// The banner must have a view, which IsReadyAsCollapsible has confirmed for the callers. Handlers
// are installed before Show so that the opening can't be missed.
void AdsManager::ShowAsCollapsible(AdmobBanner& banner, const std::string& placement) {
    banner.placement = placement;
    banner.OnAdOpen = [this] {
        if (auto open = std::exchange(collapsibleBanner.CollapsibleBannerOpeningEvent, nullptr)) open();
    };
    banner.OnAdClose = [this] {
        if (auto close = std::exchange(collapsibleBanner.CollapsibleBannerClosedEvent, nullptr)) close();
        // The interval counts from the moment the player collapses the banner, not from when it
        // was shown; until it ends, ShowCollapsibleBanner refuses.
        collapsibleBanner.doneCollapsibleBannerInterval = false;
        RunAfterRealSeconds(*this, settings.collapsibleBannerInterval,
                            [this] { collapsibleBanner.doneCollapsibleBannerInterval = true; });
    };
    if (&banner == &collapsibleBanner.semiAdaptive) {
        // It stays on as the bottom banner once collapsed, in the adaptive banner's place.
        banner.reloadIfNotCollapsible = banner.hideOnClose = banner.reloadOnClose = false;
        AdmobBanner& adaptive = adaptiveBanner.banner;
        // The adaptive view is destroyed so that two banners don't share the edge;
        // ReloadAdaptiveBannerOnAdsClosed loads it again and ends the swap.
        adaptive.bannerView.reset();
        adaptive.adLoaded = adaptive.isShowing = false;
        collapsibleBanner.semiIsAdaptive = true;
    }
    Log::Info("show collapsible banner " + banner.name + " for \"" + placement + "\"");
    banner.bannerView->Show();
    banner.isShowing = true;
}

}  // namespace ws
