/*
 * Fills one ad block from a handler that loads native ads. LoadAd starts Loading, which puts up
 * the fallback, waits for mediation, obtains a handler and hooks its success callback to Show,
 * which fills the slots and records the impression. ShowAd takes over a handler kept elsewhere
 * instead, and ReleaseAd lets it go again. The handler pointer is paired with a life token, and
 * handler() gives null once that token is dead. Update asks for a new ad after enough seen time,
 * and the reply returns through the same callback.
 */
#include "services/native_ad_view.h"

#include <cmath>
#include <cstdio>

#include "engine/device/open_url.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "services/ads_manager.h"

namespace ws {
namespace {

void SetText(Text* slot, const std::string& text) {
    if (slot) slot->text = text;
}

}  // namespace

void NativeAdView::Awake() {
    if (container) container->SetActive(false);
    if (loadOnAwake) LoadAd(0);
}

void NativeAdView::LoadAd(float delay) {
    // Two loads at once would compete for the same slots. The flags and the handler survive the
    // restart, so a second LoadAd reuses a live handler.
    StopAllSequences(*this);
    StartSequence(*this, Loading(delay));
}

Sequence NativeAdView::Loading(float delay) {
    co_await WaitRealSeconds(delay);
    // On a repeated load the promo must not cover a real ad already on display.
    if (fallbackDataObject && !showingAd_) {
        Fill(*fallbackDataObject);
        // LoadAd can pass here many times; a second listener would open the url twice for one tap.
        if (buttonCta && !ctaHandlerAdded_) {
            ctaHandlerAdded_ = true;
            buttonCta->onClick.Add([this] {
                if (!showingAd_ && fallbackDataObject && !fallbackDataObject->url.empty())
                    OpenURL(fallbackDataObject->url);
            });
        }
        assetsAvailable_ = true;
    }
    if (container) container->SetActive(assetsAvailable_);
    auto mediationReady = [this] {
        AdsManager* ads = AdsManager::instance();
        return ads && ads->IsMediationInitialized();
    };
    co_await WaitUntil(mediationReady);
    if (!waitedLoadDelay_) {
        // Set before the wait, so a LoadAd that interrupts the delay doesn't begin it again.
        waitedLoadDelay_ = true;
        if (loadDelayTime > 0) co_await WaitRealSeconds(loadDelayTime);
    }
    AdsManager* ads = AdsManager::instance();
    if (!ads) co_return;
    if (usePreloadedAd && !askedPreloaded_) {
        askedPreloaded_ = true;
        // A preloaded handler that is still loading is kept: handler() is then set below, so no
        // second ad is requested and the callback shows this one when it arrives.
        if (NativeAdsHandler* preloaded = ads->RequestPreloadedNativeAd(key, placement)) {
            Take(preloaded);
            if (handler_->loaded) {
                Show(*handler_);
                co_return;
            }
        }
    }
    if (!handler()) Take(ads->RequestNativeAd(key, placement));
    if (!handler()) co_return;  // no network serves native ads
    handler_->OnLoadSucceeded = [this] {
        if (handler()) Show(*handler_);
    };
    // An ad that loaded before the callback was attached would not trigger it, so it is shown
    // here.
    if (handler_->loaded) Show(*handler_);
}

void NativeAdView::ShowAd(NativeAdsHandler& kept) {
    // A Loading still in progress could otherwise put its own ad into the slots later.
    StopAllSequences(*this);
    Take(&kept);
    showingAd_ = false;
    seenSeconds_ = 0;
    if (container) container->SetActive(kept.loaded);
    kept.OnLoadSucceeded = [this] {
        if (handler()) Show(*handler_);
    };
    if (kept.loaded) Show(kept);
}

void NativeAdView::ReleaseAd() {
    // The callback captures this view; left in place, the keeper's next load would be shown and
    // counted here.
    if (NativeAdsHandler* h = handler()) h->OnLoadSucceeded = nullptr;
    Take(nullptr);
    showingAd_ = false;
}

void NativeAdView::Take(NativeAdsHandler* handler) {
    handler_ = handler;
    handlerLife_ = handler ? handler->lifeToken() : LifeToken{};
}

void NativeAdView::Show(NativeAdsHandler& handler) {
    if (!handler.ad) return;
    assetsAvailable_ = true;
    showingAd_ = true;
    if (container) container->SetActive(true);
    Fill(*handler.ad);
    if (adAttribution) adAttribution->SetActive(true);
    // The ad's own call to action counts the tap; our button stays out of its way.
    if (buttonCta) buttonCta->interactable = false;
    // The handler counts one impression per load, so showing the same ad again adds nothing.
    handler.RecordImpression();
}

void NativeAdView::Fill(const NativeAdContent& content) {
    SetText(headlineText, content.headline);
    SetText(advertiserText, content.advertiser);
    SetText(bodyText, content.body);
    SetText(callToActionText, content.callToAction);
    SetText(storeText, content.store);
    SetText(priceText, content.price);
    char score[16];
    std::snprintf(score, sizeof score, "%.1f", content.starRating);
    SetText(rateScoreText, score);
    // Rounds to whole stars while the text keeps one decimal: 4.4 lights four stars and 4.5 lights
    // five.
    const int stars = static_cast<int>(std::lround(content.starRating));
    for (size_t i = 0; i < fiveStartImages.size(); ++i)
        if (fiveStartImages[i]) fiveStartImages[i]->gameObject().SetActive(static_cast<int>(i) < stars);
}

void NativeAdView::Update() {
    // The interval must be above 10, so exactly 10 means no refresh. Time counts only after the
    // impression.
    if (!handler() || handler_->refreshInterval <= kMinRefreshSeconds || !handler_->impressionRecorded)
        return;
    seenSeconds_ += world().time().unscaledDeltaTime;
    if (seenSeconds_ < handler_->refreshInterval) return;
    Log::Info("reload ad " + key);
    seenSeconds_ = 0;
    // Load clears impressionRecorded, which holds the count at zero until the next ad is shown.
    handler_->Load();
}

void NativeAdView::OnDestroy() {
    if (!handler()) return;
    handler_->OnLoadSucceeded = nullptr;
    if (disposeAdOnDestroyed) handler_->DestroyAd();
}

}  // namespace ws
