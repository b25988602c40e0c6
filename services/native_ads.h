#pragma once
// Native ads: the remote configuration of native slots by key, and the handler that keeps one native
// ad loaded for a slot (trying its id chain, then backing off) and reports its revenue.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "services/ad_id_chain.h"
#include "services/ad_network.h"

namespace ws {

class Component;

struct NativeAdConfig {
    std::string key;
    float refresh_interval = 0;  // seconds; a view reloads its ad this often once seen
    std::vector<std::string> ids;
};

// The configurations from the remote text {"configs":[{"key":..,"refresh_interval":..,"ids":[..]}]}.
class AdMobNativeAdConfigPool {
public:
    std::string fallbackId;
    std::vector<NativeAdConfig> configs;

    // A text that doesn't parse, or entries without a key or ids, leave those out (logged).
    void Load(const std::string& json);
    bool Has(const std::string& key) const;
    // The configuration of `key`; for an unknown key the fallback one (logged as an error).
    NativeAdConfig Get(const std::string& key) const;
};

// Owned by AdsManager; a view that keeps one watches its life token.
class NativeAdsHandler : public Object {
public:
    static constexpr float kChainReloadDelay = 0.5f;

    std::string placement;
    float refreshInterval = 0;
    std::function<void()> OnLoadSucceeded;
    std::function<void()> OnImpression;
    std::function<void(const AdValue&)> OnPaidEvent;
    std::optional<AdmobIdChain> idChain;
    int retryAttempt = 0;
    bool loaded = false;
    bool impressionRecorded = false;
    std::optional<NativeAdContent> ad;

    // Starts loading on the main loop; `runner` carries the retries (they stop with it).
    void Initiate(AdmobIdChain chain, std::function<void(const AdValue&)> onPaid, Component& runner,
                  AdNetwork* network);
    void Load();
    // The view showed the ad: counts its impression once per load and reports what it paid.
    void RecordImpression();
    // Drops the ad and its flags (a view destroyed with disposeAdOnDestroyed).
    void DestroyAd();

private:
    void OnLoaded(std::optional<NativeAdContent> content);

    Component* runner_ = nullptr;
    AdNetwork* network_ = nullptr;
    int loadId_ = 0;  // a reply for an older load is ignored
};

}  // namespace ws
