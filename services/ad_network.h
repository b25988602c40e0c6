#pragma once
// The seam behind AdsManager where an advertising network plugs in. The game never talks to a
// network: it asks AdsManager, which keeps the promises of the contract (one close reason per
// interstitial request, rewards at most once, every reply on the main loop) whatever the network
// does. For now a network is started, told its ad unit ids and asked to load; showing what it has
// loaded comes with the networks themselves, and the seam grows with them.
#include <string>

namespace ws {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// Where an id chain (remotely configured ad unit ids, tried in turn) goes.
enum class AdIdChainSlot {
    AdaptiveBanner,
    CollapsibleBanner,
    SemiAdaptiveBanner,
    AppOpen,
    Interstitial,
    Rewarded
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Starts the network; IsInitialized turns true, on some later frame, once it can load ads.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Load(AdFormat format) = 0;
    // `idsText` as the remote configuration holds it; `reloadDelay` seconds between tries.
    virtual void ConfigureIdChain(AdIdChainSlot slot, const std::string& idsText, float reloadDelay) = 0;
};

}  // namespace ws
