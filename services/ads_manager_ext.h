#pragma once
// The usual way the game asks for an interstitial: the interstitial, then the caller's own action,
// then, when the player's woodturning level has reached the remote threshold for the outcome, a
// collapsible banner (or the full-screen native engagement view when that is switched on remotely
// and has enough ads loaded).
#include <functional>
#include <string>

namespace ws {

class AdsManager;

struct AdsManagerExt {
    // `showCollapsibleOnClose` asks for the banner after an interstitial that was shown (or failed
    // to show), `showCollapsibleOnFail` after one that never came (disabled, locked or not loaded).
    // ClosedAction always runs, first, before any banner is asked for.
    static void ShowInterstitialAdsWithCollapsibleBanner(AdsManager& adsManager, const std::string& placement,
                                                         std::function<void()> ClosedAction,
                                                         bool showCollapsibleOnClose,
                                                         bool showCollapsibleOnFail);

    static constexpr float kBannerDelaySeconds = 0.15f;
};

}  // namespace ws
