/*
 * Hangs what follows an interstitial on its close callback. The request goes to AdsManager, and
 * the reason it hands back picks which flag and which remote level threshold decide on a banner.
 * An engagement view that opens takes the banner's place.
 */
#include "services/ads_manager_ext.h"

#include "services/ads_manager.h"
#include "services/remote_config_manager.h"

namespace ws {

void AdsManagerExt::ShowInterstitialAdsWithCollapsibleBanner(AdsManager& adsManager,
                                                             const std::string& placement,
                                                             std::function<void()> ClosedAction,
                                                             bool showCollapsibleOnClose,
                                                             bool showCollapsibleOnFail) {
    // adsManager is captured by reference, so it must outlive the request; placement is copied for
    // use whenever the reply comes.
    adsManager.ShowInterAds(placement, [&adsManager, placement, ClosedAction = std::move(ClosedAction),
                                        showCollapsibleOnClose,
                                        showCollapsibleOnFail](InterAdCloseReason reason) {
        if (ClosedAction) ClosedAction();
        const AdHooks& hooks = adsManager.hooks;
        // Read after ClosedAction, so a level changed by that action is the one compared.
        int level = hooks.woodturningLevel ? hooks.woodturningLevel() : 0;
        bool wasShown =
            reason == InterAdCloseReason::ShowFailed || reason == InterAdCloseReason::ShowSucceeded;
        const RemoteValues& remote = RemoteConfigManager::Values();
        bool wanted = wasShown ? showCollapsibleOnClose && level >= remote.levelShowCollapsibleOnInterClosed
                               : showCollapsibleOnFail && level >= remote.levelShowCollapsibleOnInterFailed;
        if (!wanted) return;
        // The hook opens the view rather than just asking about it, so it is tested last; false
        // falls through to the banner.
        if (remote.useNativeAdViewEngage && hooks.openNativeAdViewEngage &&
            hooks.openNativeAdViewEngage())
            return;
        adsManager.ShowCollapsibleBanner(placement, kBannerDelaySeconds);
    });
}

}  // namespace ws
