#pragma once
// The full-screen native engagement view: a page of native ads that opens over the game with a
// countdown before it can be closed. It keeps one native ad per card loading in the background and
// opens only once at least `minLoad` of them have loaded. The game flow loads it when the remote
// switch is on; from then on the interstitial helper (AdsManagerExt) opens it in place of a
// collapsible banner whenever it is ready. It stands 10 canvas units above the banner, which stays
// in sight under it, and it never opens while advertising is disabled.
#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/sequence/sequence.h"
#include "engine/sequence/sequence_runner.h"
#include "services/singleton.h"

namespace ws {

class Canvas;
class GameObject;
class NativeAdView;
class NativeAdsHandler;
class RectTransform;
class Text;

class NativeAdViewEngage : public SGTMB<NativeAdViewEngage> {
public:
    static constexpr const char* kCloseButtonName = "Button Close Ad";
    // The close button shows this long after the countdown's own duration.
    static constexpr float kCloseButtonExtraSeconds = 0.5f;
    static constexpr float kAboveBannerUnits = 10;
    // How long after LoadAds a Show still waits for the first ads to arrive.
    static constexpr float kFirstLoadWaitSeconds = 5;
    // The native ad configuration key of its ads, and the placement their revenue reports.
    static constexpr const char* kKey = "native_engage";
    static constexpr int kCardCount = 3;

    int minLoad = 1;             // loaded ads needed to open; taken as 1 to kCardCount
    float countdownSeconds = 5;  // real time

    // Starts loading the page's ads and lets AdsManagerExt open the view; once. Needs the
    // AdsManager and a network that serves native ads (logged otherwise).
    void LoadAds();
    int LoadedCount() const;
    // Advertising is enabled and at least `minLoad` ads have loaded.
    bool IsReady() const;
    // Opens the view when it is ready, waiting up to kFirstLoadWaitSeconds after LoadAds for the
    // first ads; otherwise logs "no ad loaded, close engage ads now" and runs `onClosed` at once.
    // `onClosed` runs exactly once: when the view closes, or at once when it could not open.
    void Show(std::function<void()> onClosed = {});
    // Opens the view only if it is ready now; whether it is on screen (the AdsManagerExt hook).
    bool OpenIfReady();
    void Close();

    bool IsShowing() const { return showing_; }
    bool IsCloseButtonShown() const;

private:
    struct Slot {
        NativeAdsHandler* handler = nullptr;
        LifeToken life;
        NativeAdsHandler* alive() const { return IsAlive(life) ? handler : nullptr; }
    };

    void OnInstanceAwake() override;
    void OnInstanceDestroy() override;
    void Update() override;

    void BuildPage();
    void Open();
    void NotLoaded();
    void RunCloseCallbacks();
    int EffectiveMinLoad() const;
    bool FirstLoadsPending() const;
    void PlaceAboveBanner();
    void ShowCountdown();
    Sequence OpenWhenLoaded();

    std::vector<Slot> ads_;
    std::vector<NativeAdView*> cards_;
    std::vector<std::function<void()>> closeCallbacks_;
    Canvas* canvas_ = nullptr;
    LifeToken canvasLife_;
    RectTransform* page_ = nullptr;
    Text* countdownText_ = nullptr;
    GameObject* closeButton_ = nullptr;
    SequenceHandle waiting_;
    bool adsRequested_ = false;
    double loadStartedAt_ = 0;
    bool showing_ = false;
    float remaining_ = 0;
};

}  // namespace ws
