#pragma once
// The seam behind AdsManager where an advertising network plugs in: the chain network (ad units
// from remotely configured id chains; banners, full-screen and native ads) and the mediation network
// (one fixed unit per format) are both an AdNetwork. The game never talks to a network: it asks
// AdsManager, which keeps the promises of the contract (one close reason per interstitial request,
// rewards at most once, bounded waits) whatever the network does.
//
// A network answers on the main loop, on a later frame; the replies of a banner view stop when the
// view is destroyed. The game ships a simulated network (simulated_ad_network.h); tests script one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ws {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// "INTERSTITIAL", "REWARDED", "APP_OPEN": the format as revenue events name it.
const char* FormatName(AdFormat format);

// Paid revenue as the network reports it: the chain network in micros of `currency`, the mediation
// network in whole units.
struct AdValue {
    double value = 0;
    std::string currency;
};

struct FullScreenAdEvents {
    std::function<void()> onOpened;
    std::function<void()> onImpression;
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onRewardEarned;  // rewarded ads only
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onShowFailed;
};

struct BannerRequest {
    std::string unitId;
    bool bottom = true;
    // Collapsible loads carry the extras "collapsible" ("bottom" / "top") and
    // "collapsible_request_id" (milliseconds since start-up).
    std::vector<std::pair<std::string, std::string>> extras;
};

struct BannerEvents {
    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
    std::function<void()> onOpened;  // a collapsible banner expanded
    std::function<void()> onClosed;  // and was collapsed by the player
    std::function<void(const AdValue&)> onPaid;
};

// A banner the network has made; destroying it takes it off the screen.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The loaded ad came back as a collapsible one.
    virtual bool IsCollapsible() const = 0;
    virtual float HeightInPixels() const = 0;
};

// What a native ad puts into the slots of a native ad view.
struct NativeAdContent {
    std::string headline, advertiser, body, callToAction, store, price;
    float starRating = 0;
    std::string url;  // where the call to action leads
    AdValue paid;     // what its impression earns
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // The name revenue events report.
    virtual std::string name() const = 0;
    // Starts the network; `onReady` runs once it can load ads (a network may never get there).
    virtual void Initialize(std::function<void()> onReady) = 0;

    // Loads one ad of `format` for `unitId`; `done` reports whether it loaded.
    virtual void LoadFullScreen(AdFormat format, const std::string& unitId,
                                std::function<void(bool loaded, const std::string& error)> done) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    // Shows the loaded ad of `format`, using it up.
    virtual void ShowFullScreen(AdFormat format, FullScreenAdEvents events) = 0;
    // Takes down a full-screen ad of `format` that is still on screen, without its events.
    virtual void DismissFullScreen(AdFormat format) = 0;

    // A new banner view, hidden, loading; its events arrive until it is destroyed.
    virtual std::unique_ptr<BannerView> LoadBanner(const BannerRequest& request, BannerEvents events) = 0;

    virtual void LoadNative(const std::string& unitId,
                            std::function<void(std::optional<NativeAdContent>)> done) = 0;

    // Whether the device can reach this network's servers now.
    virtual bool IsInternetReachable() const { return true; }
};

}  // namespace ws
