/*
 * Turns the remote text into native ad configurations looked up by key, and keeps one native ad
 * loaded per handler. Load sends a numbered request, and OnLoaded either stores the ad or
 * schedules another Load, so a handler goes on trying by itself after a failure. RecordImpression
 * then reports a shown ad once, and a further Load starts the cycle again with cleared flags.
 */
#include "services/native_ads.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "services/main_loop.h"

namespace ws {

void AdMobNativeAdConfigPool::Load(const std::string& json) {
    configs.clear();
    if (json.empty()) return;
    // With exceptions off, broken text gives a discarded value, which fails is_object() below like
    // any other wrong shape.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object() || !doc.contains("configs") || !doc["configs"].is_array()) {
        Log::Error("Native ad configuration is not {\"configs\": [...]}; no native slots configured");
        return;
    }
    for (const nlohmann::json& entry : doc["configs"]) {
        NativeAdConfig config;
        if (entry.is_object()) {
            // A field of the wrong type keeps its default instead of throwing; an empty key or id
            // list then drops the entry.
            if (entry.contains("key") && entry["key"].is_string()) config.key = entry["key"];
            if (entry.contains("refresh_interval") && entry["refresh_interval"].is_number())
                config.refresh_interval = entry["refresh_interval"];
            if (entry.contains("ids") && entry["ids"].is_array())
                for (const nlohmann::json& id : entry["ids"])
                    if (id.is_string() && !id.get<std::string>().empty()) config.ids.push_back(id);
        }
        if (config.key.empty() || config.ids.empty()) {
            Log::Warning("Native ad configuration entry without a key or ids skipped: " + entry.dump());
            continue;
        }
        configs.push_back(std::move(config));
    }
}

bool AdMobNativeAdConfigPool::Has(const std::string& key) const {
    for (const NativeAdConfig& c : configs)
        if (c.key == key) return true;
    return false;
}

NativeAdConfig AdMobNativeAdConfigPool::Get(const std::string& key) const {
    for (const NativeAdConfig& c : configs)
        if (c.key == key) return c;
    Log::Error("Can not find native ad key (" + key + "), return fallback config");
    return {"fallback", 0, {fallbackId}};
}

void NativeAdsHandler::Initiate(AdmobIdChain chain, std::function<void(const AdValue&)> onPaid,
                                Component& runner, AdNetwork* network) {
    idChain = std::move(chain);
    OnPaidEvent = std::move(onPaid);
    runner_ = &runner;
    network_ = network;
    RunOnMainLoop(runner, [this] { Load(); });
}

void NativeAdsHandler::Load() {
    // `ad` keeps its old content until a new one replaces it, so `loaded` is what tells whether
    // the current load has delivered.
    loaded = false;
    impressionRecorded = false;
    if (!network_ || !idChain) return;
    int id = ++loadId_;
    network_->LoadNative(idChain->GetId(), [this, id](std::optional<NativeAdContent> content) {
        // DestroyAd raises loadId_ too: if request 4 is out and the number is now 5, its reply is
        // dropped and schedules no retry.
        if (id == loadId_) OnLoaded(std::move(content));
    });
}

void NativeAdsHandler::OnLoaded(std::optional<NativeAdContent> content) {
    if (content) {
        ad = std::move(content);
        Log::Info("native ads loaded");
        loaded = true;
        idChain->Reset();
        retryAttempt = 0;
        if (OnLoadSucceeded) OnLoadSucceeded();
        return;
    }
    loaded = false;
    float delay;
    // With ids A and B: A fails and B is tried after reloadDelayed; B fails and A is tried after
    // BackoffSeconds(1). The next full round of failures waits BackoffSeconds(2), until a success
    // sets the count back to 0.
    if (!idChain->IsBottom()) {
        idChain->Next();
        delay = idChain->reloadDelayed;
    } else {
        idChain->Reset();
        delay = BackoffSeconds(++retryAttempt);
    }
    RunAfterRealSeconds(*runner_, delay, [this] { Load(); });
}

void NativeAdsHandler::RecordImpression() {
    if (!loaded || impressionRecorded) return;
    Log::Info("native impression");
    impressionRecorded = true;
    if (OnImpression) OnImpression();
    if (ad && OnPaidEvent) OnPaidEvent(ad->paid);
}

void NativeAdsHandler::DestroyAd() {
    ad.reset();
    loaded = false;
    impressionRecorded = false;
    ++loadId_;
}

}  // namespace ws
