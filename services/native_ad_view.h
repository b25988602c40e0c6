#pragma once
// A native ad block placed in a screen: it fills its slots (headline, body, call to action...) from
// a native ad of its configuration key, or from its fallback promo until one has loaded, and reloads
// the ad every refresh interval once it has been seen. Slots left null are simply not filled.
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/sequence/sequence.h"
#include "services/ad_network.h"

namespace ws {

class Button;
class GameObject;
class NativeAdsHandler;
class Text;
class UIImage;

class NativeAdView : public Component {
public:
    // The handler's refresh interval counts only above this.
    static constexpr float kMinRefreshSeconds = 10;

    std::string key;
    std::string placement;
    bool loadOnAwake = false;
    bool disposeAdOnDestroyed = true;
    bool usePreloadedAd = false;  // take a preloaded ad of `key` first
    float loadDelayTime = 0;
    GameObject* container = nullptr;
    UIImage* iconImage = nullptr;
    UIImage* adChoicesLogoImage = nullptr;
    Text* headlineText = nullptr;
    Text* advertiserText = nullptr;
    Text* bodyText = nullptr;
    Text* callToActionText = nullptr;
    Text* storeText = nullptr;
    Text* priceText = nullptr;
    Text* rateScoreText = nullptr;
    std::vector<UIImage*> fiveStartImages;
    GameObject* adAttribution = nullptr;
    Button* buttonCta = nullptr;
    // Shown until an ad has loaded; its url is where the call to action leads.
    std::optional<NativeAdContent> fallbackDataObject;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Restarts the load: after `delay` real seconds, the fallback, then the ad once it has loaded.
    void LoadAd(float delay = 0);
    // Shows an ad that someone else keeps loading (the engagement view loads its ads before it
    // opens): at once when it has loaded, else as soon as it does; the slots stay hidden till then.
    void ShowAd(NativeAdsHandler& kept);
    // Lets go of that ad without destroying it, so its keeper can reload it while nobody sees it.
    void ReleaseAd();
    NativeAdsHandler* handler() const { return IsAlive(handlerLife_) ? handler_ : nullptr; }
    bool assetsAvailable() const { return assetsAvailable_; }

private:
    Sequence Loading(float delay);
    void Fill(const NativeAdContent& content);
    void Show(NativeAdsHandler& handler);

    void Take(NativeAdsHandler* handler);

    NativeAdsHandler* handler_ = nullptr;
    LifeToken handlerLife_;
    bool assetsAvailable_ = false;
    bool showingAd_ = false;
    bool waitedLoadDelay_ = false;
    bool askedPreloaded_ = false;
    bool ctaHandlerAdded_ = false;
    float seenSeconds_ = 0;
};

}  // namespace ws
