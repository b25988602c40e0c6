// Native ads by configuration key: preloaded ahead of time or made on request.
#include "engine/log.h"
#include "services/ads_manager.h"

namespace ws {

void AdsManager::LoadNativeAdConfig(const std::string& json) {
    native.configJson = json;
    native.configPool.fallbackId = adUnitIds.admobNativeDefault;
    native.configPool.Load(json);
}

// native.handlers owns the handler; callers get a plain pointer they must not delete. chain_ is
// passed on unchecked, so both callers test it first.
NativeAdsHandler* AdsManager::MakeNativeHandler(const NativeAdConfig& config, const std::string& placement) {
    auto handler = std::make_unique<NativeAdsHandler>();
    NativeAdsHandler* h = handler.get();
    h->placement = placement;
    h->refreshInterval = config.refresh_interval;
    h->Initiate(
        AdmobIdChain(config.ids, NativeAdsHandler::kChainReloadDelay),
        [this, h](const AdValue& value) {
            // The placement is read when revenue is reported, so a handler preloaded with an empty
            // one reports what RequestPreloadedNativeAd set later.
            ReportRevenue(true, h->placement, h->idChain ? h->idChain->GetId() : "", "NATIVE", value);
        },
        *this, chain_.get());
    native.handlers.push_back(std::move(handler));
    return h;
}

void AdsManager::PreLoadAdWithKey(const std::string& key) {
    if (!chain_ || !native.configPool.Has(key)) return;
    Log::Info("PreLoad native ad with key " + key);
    native.preloaded[key].push_back(MakeNativeHandler(native.configPool.Get(key), ""));
}

// Hands out preloaded handlers oldest first: after two preloads of a key, two requests get them in
// order and a third gets null.
NativeAdsHandler* AdsManager::RequestPreloadedNativeAd(const std::string& key, const std::string& placement) {
    auto found = native.preloaded.find(key);
    if (found == native.preloaded.end() || found->second.empty()) return nullptr;
    Log::Info("request preloaded native ad with key " + key + ", position " + placement);
    NativeAdsHandler* handler = found->second.front();
    found->second.pop_front();
    handler->placement = placement;
    return handler;
}

// Makes a new handler on each call and leaves the preloaded queue alone. An unconfigured key isn't
// turned away here as it is in PreLoadAdWithKey.
NativeAdsHandler* AdsManager::RequestNativeAd(const std::string& key, const std::string& placement) {
    if (!chain_) return nullptr;
    return MakeNativeHandler(native.configPool.Get(key), placement);
}

}  // namespace ws
