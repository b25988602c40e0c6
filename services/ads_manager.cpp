#include "services/ads_manager.h"

#include <charconv>

#include "engine/log.h"
#include "services/main_loop.h"

namespace ws {
namespace {

std::string SecondsText(float seconds) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    return std::string(text, end) + " s";
}

}  // namespace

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

void AdsManager::SetNetwork(std::unique_ptr<AdNetwork> network) {
    if (initialized_) {
        Log::Warning("AdsManager: a network set after Initialize would never be started; refused");
        return;
    }
    network_ = std::move(network);
}

void AdsManager::Initialize(std::function<void()> OnNetworkInitialized) {
    if (initialized_) {
        Log::Info("AdsManager: already initialised");
        return;
    }
    initialized_ = true;
    Log::Info("AdsManager initialised at " +
              SecondsText(static_cast<float>(world().time().realtimeSinceStartup())));
    if (network_) network_->Initialize();
    if (OnNetworkInitialized) ExecuteOnAdMobReady(std::move(OnNetworkInitialized));
}

void AdsManager::SetBannerVisibility(bool visible) {
    isShowingBanner += visible ? 1 : -1;
    OnBannerVisibilityUpdated(isShowingBanner);
}

void AdsManager::ShowInterAds(const std::string& placement, ClosedEvent closedEvent) {
    // Each request is answered through its own callback, so a second one can never take the place
    // of another still waiting.
    InterAdCloseReason reason = adsEnabled ? InterAdCloseReason::Unloaded : InterAdCloseReason::None;
    Log::Info("Interstitial \"" + placement + "\" not shown: " + ToString(reason));
    if (closedEvent) closedEvent(reason);
}

void AdsManager::ShowRewardAds(const std::string& placement, std::function<void()> /*succeededEvent*/) {
    bool online = !internetReachable || internetReachable();
    Log::Info("Rewarded \"" + placement + "\" not ready" + (online ? ": still loading" : ": no internet"));
    if (online)
        OnRewardedAdsNotReadyCauseLoading();
    else
        OnRewardedAdsNotReadyCauseNoInternet();
}

bool AdsManager::ShowCollapsibleBanner(const std::string& placement, float delayTime) {
    Log::Info("Collapsible banner \"" + placement + "\" asked for in " + SecondsText(delayTime) +
              ": no banner loaded");
    return false;
}

void AdsManager::ExecuteOnAdMobReady(std::function<void()> action) {
    if (!network_) {
        Log::Info("AdsManager: no advertising network, so what waits for one never runs");
        return;
    }
    RunWhen(
        *this, [this] { return network_ && network_->IsInitialized(); }, std::move(action));
}

void AdsManager::UseAdMobAdaptiveBanner(const std::string& ids, float reloadDelayed) {
    ConfigureIdChain(AdIdChainSlot::AdaptiveBanner, ids, reloadDelayed);
}
void AdsManager::UseAdmobCollapsibleBanner(const std::string& ids, float reloadDelayed) {
    ConfigureIdChain(AdIdChainSlot::CollapsibleBanner, ids, reloadDelayed);
}
void AdsManager::UseAdmobSemiAdaptiveBanner(const std::string& ids, float reloadDelayed) {
    ConfigureIdChain(AdIdChainSlot::SemiAdaptiveBanner, ids, reloadDelayed);
}
void AdsManager::SetAdmobAppOpenIdChain(const std::string& ids, float reloadDelayed) {
    ConfigureIdChain(AdIdChainSlot::AppOpen, ids, reloadDelayed);
}
void AdsManager::SetAdmobInterIdChain(const std::string& ids, float reloadDelayed) {
    ConfigureIdChain(AdIdChainSlot::Interstitial, ids, reloadDelayed);
}
void AdsManager::SetAdmobRewardIdChain(const std::string& ids, float reloadDelayed) {
    ConfigureIdChain(AdIdChainSlot::Rewarded, ids, reloadDelayed);
}

void AdsManager::ConfigureIdChain(AdIdChainSlot slot, const std::string& ids, float reloadDelayed) {
    if (network_) network_->ConfigureIdChain(slot, ids, reloadDelayed);
}

void AdsManager::Load(AdFormat format) {
    if (network_) network_->Load(format);
}

}  // namespace ws
