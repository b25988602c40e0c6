/*
 * Starts the two ad networks, keeps one full-screen ad of each format loading, and counts the
 * locks that space ads out. Initialize brings up mediation first, and the chain network starts
 * once mediation has answered. A load goes from LoadFullScreen through the network to
 * OnLoadResult, which either records the ad or picks the next id or network and hands over to
 * RetryLoad. The FullScreenLoad of each format holds the state these steps share. Networks must be
 * set before Initialize, and a format's id chain before the load that should use it.
 */
#include "services/ads_manager.h"

#include "engine/log.h"
#include "engine/storage/data_folder.h"
#include "services/ad_log_text.h"
#include "services/main_loop.h"
#include "services/simulated_ad_network.h"

namespace ws {

const char* ToString(InterAdCloseReason reason) {
    switch (reason) {
        case InterAdCloseReason::None:
            return "None";
        case InterAdCloseReason::Unloaded:
            return "Unloaded";
        case InterAdCloseReason::Interval:
            return "Interval";
        case InterAdCloseReason::ShowFailed:
            return "ShowFailed";
        case InterAdCloseReason::ShowSucceeded:
            return "ShowSucceeded";
    }
    return "?";
}

// These strings go out as the format in the revenue event, so changing one changes what its
// listeners receive.
const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTERSTITIAL";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APP_OPEN";
    }
    return "?";
}

AdsManager::AdsManager() {
    AdmobBanner& adaptive = adaptiveBanner.banner;
    adaptive.name = "ADAPTIVE";
    adaptive.format = "ADAPTIVE_BANNER";
    adaptive.placement = Placement_BannerAdmobAdaptive;
    AdmobBanner& collapsible = collapsibleBanner.collapsible;
    collapsible.name = "COLLAPSIBLE";
    collapsible.format = "COLLAPSIBLE_BANNER";
    collapsible.loadAsCollapsible = true;
    collapsible.hideOnClose = true;
    collapsible.reloadOnClose = true;
    // Carries the same format and placement as the adaptive banner, because BannerInAdaptiveRole
    // can put it in that banner's place.
    AdmobBanner& semi = collapsibleBanner.semiAdaptive;
    semi.name = "SEMI";
    semi.format = "ADAPTIVE_BANNER";
    semi.placement = Placement_BannerAdmobAdaptive;
    semi.loadAsCollapsible = true;
    semi.reloadIfNotCollapsible = true;
    semi.hideOnClose = true;
    semi.reloadOnClose = true;
    native.configPool.fallbackId = adUnitIds.admobNativeDefault;
}

void AdsManager::OnInstanceAwake() {
    // The handler captures this, so its id is kept for OnInstanceDestroy to remove it.
    pauseHandler_ = world().onApplicationPause.Add([this](bool paused) { OnApplicationPause(paused); });
}

void AdsManager::OnInstanceDestroy() {
    world().onApplicationPause.Remove(pauseHandler_);
    // The networks take their ads off the screen while the world is still whole.
    native.handlers.clear();
    native.preloaded.clear();
    adaptiveBanner.banner.bannerView.reset();
    collapsibleBanner.collapsible.bannerView.reset();
    collapsibleBanner.semiAdaptive.bannerView.reset();
    chain_.reset();
    mediation_.reset();
}

// Takes ownership of both networks. When refused, the ones passed in are destroyed with the
// parameters and the current ones stay.
void AdsManager::SetNetworks(std::unique_ptr<AdNetwork> chain, std::unique_ptr<AdNetwork> mediation) {
    if (initialized_) {
        Log::Warning("AdsManager: networks set after Initialize would never be started; refused");
        return;
    }
    chain_ = std::move(chain);
    mediation_ = std::move(mediation);
}

void AdsManager::UseSimulatedNetworks() {
    SimulatedAdConfig config = SimulatedAdConfig::Load(DataFolder::Shared());
    SetNetworks(std::make_unique<SimulatedAdNetwork>(*this, SimulatedAdNetwork::kChainName, config),
                std::make_unique<SimulatedAdNetwork>(*this, SimulatedAdNetwork::kMediationName, config));
}

// The hook decides when it is set. With no networks at all the answer is true, so ShowRewardAds
// then reports loading rather than no internet.
bool AdsManager::InternetReachable() const {
    if (hooks.internetReachable) return hooks.internetReachable();
    if (!chain_ && !mediation_) return true;
    return (chain_ && chain_->IsInternetReachable()) || (mediation_ && mediation_->IsInternetReachable());
}

// ---------------------------------------------------------------------------------------------
// Start-up

void AdsManager::Initialize(std::function<void()> OnNetworkInitialized) {
    // A repeated call drops its callback without running it.
    if (initialized_) {
        Log::Info("AdsManager: already initialised");
        return;
    }
    // Must come before initialized_ is set, or SetNetworks would refuse the simulated pair. One
    // network set by the caller is enough to keep the simulated ones out.
    if (!chain_ && !mediation_ && DataFolder::Shared().ok()) UseSimulatedNetworks();
    initialized_ = true;
    Log::Info("AdsManager initialised at " +
              ad_log::Seconds(static_cast<float>(world().time().realtimeSinceStartup())));
    LockInterstitials(kStartUpInterLockSeconds);
    // With only a chain network there is no mediation to wait for, so its step is passed at once;
    // that step is what starts the chain network.
    if (mediation_)
        mediation_->Initialize([this] { OnMediationReady(); });
    else if (chain_)
        OnMediationReady();
    if (OnNetworkInitialized) ExecuteOnAdMobReady(std::move(OnNetworkInitialized));
}

void AdsManager::OnMediationReady() {
    // A network that reports ready twice must not start the chain network again.
    if (mediationReady_) return;
    mediationReady_ = true;
    if (mediation_) Log::Info("Mediation network initialised");
    // The chain network is not ready yet, so this first app-open load can only go to mediation.
    LoadAppOpenAd();
    if (chain_)
        chain_->Initialize([this] {
            if (chainReady_) return;
            chainReady_ = true;
            Log::Info("Chain network initialised");
        });
}

bool AdsManager::IsMediationInitialized() const {
    // Without a mediation network, having run Initialize counts as started, so whoever waits on
    // this is not held up by a network that does not exist.
    return mediation_ ? mediationReady_ : initialized_;
}

void AdsManager::SetAdsEnabled(bool enabled) {
    settings.adsEnabled = enabled;
    ApplyBannerVisibility();
}

void AdsManager::SetBannerVisibility(bool visible) {
    // A count, not a switch, so hides and shows must balance: from 1, two hides give -1 and one
    // show then brings it only to 0.
    adaptiveBanner.isShowingBanner += visible ? 1 : -1;
    ApplyBannerVisibility();
    OnBannerVisibilityUpdated(adaptiveBanner.isShowingBanner);
}

void AdsManager::ExecuteOnAdMobReady(std::function<void()> action) {
    if (!chain_) {
        Log::Info("AdsManager: no chain network, so what waits for one never runs");
        return;
    }
    RunWhen(
        *this, [this] { return chainReady_; }, std::move(action));
}

void AdsManager::OnApplicationPause(bool paused) {
    // The placement is set on the way out, so an ad shown on return is reported under it. Coming
    // back only asks; ShowAppOpenAds still applies its locks and checks.
    if (paused)
        appOpen.placement = Placement_AppOpenAppPaused;
    else
        ShowAppOpenAds();
}

// ---------------------------------------------------------------------------------------------
// Loading with fallback and back-off

FullScreenLoad& AdsManager::LoadOf(AdFormat format) {
    // Gives a reference into the manager's own part, so callers change the stored state.
    // Interstitial shares the final return with values outside the enum.
    switch (format) {
        case AdFormat::Rewarded:
            return rewarded.load;
        case AdFormat::AppOpen:
            return appOpen.load;
        case AdFormat::Interstitial:
            break;
    }
    return interstitial.load;
}

const std::string& AdsManager::MediationUnit(AdFormat format) const {
    switch (format) {
        case AdFormat::Rewarded:
            return adUnitIds.rewarded;
        case AdFormat::AppOpen:
            return adUnitIds.appOpen;
        case AdFormat::Interstitial:
            break;
    }
    return adUnitIds.interstitial;
}

void AdsManager::SetAdmobAppOpenIdChain(const std::string& ids, float reloadDelayed) {
    SetIdChain(AdFormat::AppOpen, ids, reloadDelayed);
}
void AdsManager::SetAdmobInterIdChain(const std::string& ids, float reloadDelayed) {
    SetIdChain(AdFormat::Interstitial, ids, reloadDelayed);
}
void AdsManager::SetAdmobRewardIdChain(const std::string& ids, float reloadDelayed) {
    SetIdChain(AdFormat::Rewarded, ids, reloadDelayed);
}

// Replaces the format's id chain but starts no load. When MakeIdChain gives no chain,
// shouldLoadChain turns false and loads go to mediation.
void AdsManager::SetIdChain(AdFormat format, const std::string& ids, float reloadDelayed) {
    FullScreenLoad& load = LoadOf(format);
    load.idChain = MakeIdChain(ids, "", reloadDelayed);
    load.shouldLoadChain = load.idChain.has_value();
    if (load.idChain) Log::Info(std::string(ad_log::Title(format)) + " id chain: " + ids);
}

// Starts at most one load per format at a time, across both networks. When no usable network is
// ready it returns without scheduling a retry, so someone must call it again later.
void AdsManager::LoadFullScreen(AdFormat format) {
    FullScreenLoad& load = LoadOf(format);
    if (load.loading) return;  // its answer is on the way
    const bool chain = load.idChain && load.shouldLoadChain && chain_ && chainReady_;
    AdNetwork* network = chain ? chain_.get() : mediationReady_ ? mediation_.get() : nullptr;
    if (!network) return;
    // Copied because the chain's position can change before the answer comes; the callback must
    // record the unit that was really asked for.
    const std::string unit = chain ? load.idChain->GetId() : MediationUnit(format);
    // Set before the network is called, since an answer from inside the call clears it; set
    // afterwards, it would stay true and block further loads of this format.
    load.loading = true;
    ++load.generation;
    if (format == AdFormat::Rewarded) rewarded.requestState = RewardedAdsRequestState::Requested;
    network->LoadFullScreen(format, unit, [this, format, chain, unit](bool loaded, const std::string& error) {
        if (loaded) LoadOf(format).unitId[chain] = unit;
        OnLoadResult(format, chain, loaded, error);
    });
}

void AdsManager::RetryLoad(AdFormat format, float seconds) {
    // Ties the retry to the load that failed. If load 4 fails and closing an ad starts load 5
    // during the wait, the timer finds 5 instead of 4 and does nothing.
    int generation = LoadOf(format).generation;
    RunAfterRealSeconds(*this, seconds, [this, format, generation] {
        if (LoadOf(format).generation == generation) LoadFullScreen(format);
    });
}

// Settles one load. With ids A, B and C, a failure of A or B moves to the next id after the
// chain's own delay; a failure of C hands over to mediation after a back-off, and a failure there
// returns to A.
void AdsManager::OnLoadResult(AdFormat format, bool chain, bool loaded, const std::string& error) {
    FullScreenLoad& load = LoadOf(format);
    load.loading = false;
    if (loaded) {
        load.retryAttempt = 0;
        // Back to the top, so the next load begins with the first id again.
        if (chain && load.idChain) load.idChain->Reset();
        load.loadedAt[chain] = Now();
        Log::Info(std::string(ad_log::Title(format)) + " ad loaded from the " + ad_log::Network(chain));
        if (format == AdFormat::Rewarded) {
            rewarded.requestState = RewardedAdsRequestState::Succeeded;
            OnRewardedAdStateChanged(true);
        }
        return;
    }
    // Stays Failed during the wait; the retry sets it to Requested again.
    if (format == AdFormat::Rewarded) rewarded.requestState = RewardedAdsRequestState::Failed;
    float delay;
    if (chain && load.idChain && !load.idChain->IsBottom()) {
        load.idChain->Next();
        delay = load.idChain->reloadDelayed;
    } else if (chain) {
        // The whole chain failed: the mediation network gets the next try.
        load.shouldLoadChain = false;
        if (load.idChain) load.idChain->Reset();
        // The attempt count is used but not raised here. It grows once per mediation failure, so a
        // full round through both networks lengthens the wait by one step, not two.
        delay = BackoffSeconds(load.retryAttempt);
    } else {
        // Has no effect for a format without an id chain: LoadFullScreen checks for one and picks
        // mediation again.
        load.shouldLoadChain = true;
        if (load.idChain) load.idChain->Reset();
        delay = BackoffSeconds(++load.retryAttempt);
    }
    Log::Info(std::string(ad_log::Title(format)) + " ad failed to load from the " + ad_log::Network(chain) +
              " (" + error + "); next try in " + ad_log::Seconds(delay));
    RetryLoad(format, delay);
}

// Writes *chain only when it returns a network, so callers must test the pointer before reading
// the flag.
AdNetwork* AdsManager::LoadedNetwork(AdFormat format, bool* chain) const {
    if (chain_ && chainReady_ && chain_->IsLoaded(format)) {
        *chain = true;
        return chain_.get();
    }
    if (mediation_ && mediationReady_ && mediation_->IsLoaded(format)) {
        *chain = false;
        return mediation_.get();
    }
    return nullptr;
}

// Tells only whether an ad is loaded. ShowInterAds can still refuse it because of a lock, a
// pending interstitial or disabled advertising.
bool AdsManager::IsInterAdsAvailable() const {
    bool chain;
    return LoadedNetwork(AdFormat::Interstitial, &chain) != nullptr;
}

bool AdsManager::IsRewardAdsAvailable() const {
    bool chain;
    return LoadedNetwork(AdFormat::Rewarded, &chain) != nullptr;
}

// Age is not considered here, so ShowAppOpenAds can still turn down an ad this reports as
// available.
bool AdsManager::IsAppOpenAdsAvailable() const {
    bool chain;
    return LoadedNetwork(AdFormat::AppOpen, &chain) != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Locks

void AdsManager::LockInterstitials(float seconds) {
    // Locks are counted so that overlapping ones each run their full time. With the 25 s start-up
    // lock and a 15 s lock taken at second 20, the count is 2, falls to 1 at 25 and to 0 at 35; a
    // plain flag would open at 25.
    ++locks.interAdsIntervalCompleted;
    RunAfterRealSeconds(*this, seconds, [this] { --locks.interAdsIntervalCompleted; });
}

void AdsManager::LockAppOpen(float gameSeconds) {
    // Counted in the same way, but timed in game seconds where the interstitial locks use real
    // ones.
    ++locks.blockAppOpenAd;
    RunAfterGameSeconds(*this, gameSeconds, [this] { --locks.blockAppOpenAd; });
}

bool AdsManager::IsFresh(bool chain) const {
    // An ad exactly two hours old is already stale. The time comes from Now, so a test can move it
    // through hooks.utcNow.
    return Now() - appOpen.load.loadedAt[chain] < kAppOpenMaxAge;
}

}  // namespace ws
