/*
 * Builds a full-screen page of ad cards once, keeps it hidden, and shows it when enough of its ads
 * have loaded. LoadAds requests a handler per card and installs the hook through which the page
 * can be opened from outside. Show and OpenIfReady both lead to Open, which deals the handlers out
 * to the cards and starts the countdown that Update runs down until the close button appears.
 * Close releases the cards, reloads seen ads and runs the queued callbacks. Handlers and canvas
 * can end before this object, so life tokens guard both.
 */
#include "services/native_ad_view_engage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/world.h"
#include "services/ad_view_widgets.h"
#include "services/ads_manager.h"
#include "services/native_ad_view.h"
#include "services/native_ads.h"

namespace ws {

using namespace ad_ui;

namespace {

const Color kCardColor{0.19f, 0.20f, 0.25f, 1};
const Color kIconColor{0.62f, 0.42f, 0.24f, 1};
const Color kCtaColor{0.22f, 0.66f, 0.36f, 1};

constexpr float kHeaderHeight = 190;
constexpr float kMargin = 36;
constexpr float kCardGap = 28;

// Pinned to the parent's top-left corner, `x` across and `y` down from it.
RectTransform& PinTopLeft(GameObject& go, float x, float y, Vector2 size) {
    RectTransform& rt = RectTransform::Of(go);
    rt.anchorMin = rt.anchorMax = rt.pivot = Vector2(0, 1);
    rt.anchoredPosition = Vector2(x, -y);
    rt.sizeDelta = size;
    return rt;
}

// Across the parent's width less `left` and `right`, `height` tall, `top` down from its top.
RectTransform& PinRow(GameObject& go, float left, float right, float top, float height) {
    RectTransform& rt = RectTransform::Of(go);
    rt.anchorMin = Vector2(0, 1);
    rt.anchorMax = Vector2(1, 1);
    rt.pivot = Vector2(0, 1);
    rt.anchoredPosition = Vector2(left, -top);
    // With the anchors spread over the parent's width, sizeDelta.x is added to that width, so the
    // insets go in as a negative sum: left 238 and right 36 give the parent's width less 274.
    rt.sizeDelta = Vector2(-(left + right), height);
    return rt;
}

// A clear box holding one left-aligned label: the slots of a card.
Text& MakeSlotText(World& world, Transform* parent, const std::string& name, int size, Color color,
                   bool bold) {
    // The label sits in a box of its own, and the box is what gets positioned: MakeCard reaches it
    // through the returned text's parent.
    UIImage& box = MakeBox(world, parent, name, Colors::Clear);
    box.raycastTarget = false;
    Text& text = MakeText(world, &box.transform(), "", size, color);
    text.alignment = TextAnchor::MiddleLeft;
    if (!bold) text.font = "DejaVuSans";
    return text;
}

// One card of the page: the slots a native ad fills, inside `container`, hidden until it has an ad.
NativeAdView& MakeCard(World& world, Transform* parent, int index, int count) {
    GameObject& slot = CreateUIObject(world, "Engage Slot " + std::to_string(index + 1), parent);
    RectTransform& slotRect = RectTransform::Of(slot);
    // Cards share the height equally from the top down: with 3 cards, index 0 spans anchors 2/3 to
    // 1 and index 2 spans 0 to 1/3. The cast keeps the division from truncating to 0.
    const float top = 1 - static_cast<float>(index) / count;
    const float bottom = 1 - static_cast<float>(index + 1) / count;
    slotRect.anchorMin = Vector2(0, bottom);
    slotRect.anchorMax = Vector2(1, top);
    slotRect.anchoredPosition = slotRect.sizeDelta = Vector2(0);
    // Half the gap comes off both edges, 14 units each, so neighbouring cards stand 28 apart.
    slotRect.SetOffsetMin(Vector2(0, kCardGap / 2));
    slotRect.SetOffsetMax(Vector2(0, -kCardGap / 2));

    NativeAdView& view = slot.AddComponent<NativeAdView>();
    view.key = NativeAdViewEngage::kKey;
    view.placement = NativeAdViewEngage::kKey;

    UIImage& card = MakeBox(world, &slot.transform(), "Card", kCardColor);
    card.GetComponent<RectTransform>()->Stretch();
    card.raycastTarget = false;
    Transform* c = &card.transform();
    // The container is the Card box and not the slot, so hiding it leaves the object that carries
    // the NativeAdView active.
    view.container = &card.gameObject();

    UIImage& badge = MakeBox(world, c, "Ad Badge", kYellow);
    badge.raycastTarget = false;
    PinTopLeft(badge.gameObject(), 0, 0, Vector2(96, 54));
    MakeText(world, &badge.transform(), "Ad", 38, kBackdrop);
    view.adAttribution = &badge.gameObject();

    UIImage& icon = MakeBox(world, c, "Icon", kIconColor);
    icon.raycastTarget = false;
    PinTopLeft(icon.gameObject(), 36, 74, Vector2(170, 170));
    MakeText(world, &icon.transform(), "W", 110, Colors::White);
    view.iconImage = &icon;

    const float textLeft = 36 + 170 + 32;
    view.headlineText = &MakeSlotText(world, c, "Headline", 52, Colors::White, true);
    PinRow(view.headlineText->transform().parent()->gameObject(), textLeft, 36, 70, 70);
    view.advertiserText = &MakeSlotText(world, c, "Advertiser", 36, kMutedText, false);
    PinRow(view.advertiserText->transform().parent()->gameObject(), textLeft, 36, 142, 48);
    for (int i = 0; i < 5; ++i) {
        UIImage& star = MakeBox(world, c, "Star " + std::to_string(i + 1), kYellow);
        star.raycastTarget = false;
        // Stars are 36 wide on a 46 step, so they start at 238, 284, 330, 376 and 422; the last
        // ends at 458 and the rating label starts at 482.
        PinTopLeft(star.gameObject(), textLeft + i * 46, 202, Vector2(36, 36));
        view.fiveStartImages.push_back(&star);
    }
    view.rateScoreText = &MakeSlotText(world, c, "Rating", 36, kYellow, true);
    PinRow(view.rateScoreText->transform().parent()->gameObject(), textLeft + 5 * 46 + 14, 36, 196, 48);

    view.bodyText = &MakeSlotText(world, c, "Body", 38, Colors::White, false);
    PinRow(view.bodyText->transform().parent()->gameObject(), 36, 36, 262, 60);

    // The bottom row: where the ad comes from and its call to action.
    GameObject& row = CreateUIObject(world, "Bottom Row", c);
    RectTransform& rowRect = RectTransform::Of(row);
    rowRect.anchorMin = Vector2(0, 0);
    rowRect.anchorMax = Vector2(1, 0);
    rowRect.pivot = Vector2(0.5f, 0);
    rowRect.anchoredPosition = Vector2(0, 30);
    rowRect.sizeDelta = Vector2(-72, 100);
    view.storeText = &MakeSlotText(world, &row.transform(), "Store", 36, kMutedText, false);
    PinRow(view.storeText->transform().parent()->gameObject(), 0, 560, 0, 100);
    view.priceText = &MakeSlotText(world, &row.transform(), "Price", 40, kYellow, true);
    PinRow(view.priceText->transform().parent()->gameObject(), 300, 380, 0, 100);
    UIImage& cta = MakeBox(world, &row.transform(), "Call To Action", kCtaColor);
    cta.raycastTarget = false;
    RectTransform& ctaRect = *cta.GetComponent<RectTransform>();
    ctaRect.anchorMin = ctaRect.anchorMax = ctaRect.pivot = Vector2(1, 0.5f);
    ctaRect.anchoredPosition = Vector2(0, 0);
    ctaRect.sizeDelta = Vector2(340, 100);
    view.callToActionText = &MakeText(world, &cta.transform(), "", 50, Colors::White);
    return view;
}

}  // namespace

void NativeAdViewEngage::OnInstanceAwake() {
    BuildPage();
}

void NativeAdViewEngage::OnInstanceDestroy() {
    // Stopped first, since a waiting OpenWhenLoaded uses this object's members.
    StopAllSequences(*this);
    // adsRequested_ marks that this instance installed the hook, so an instance that didn't leaves
    // it as it is.
    if (AdsManager* ads = AdsManager::instance(); ads && adsRequested_)
        ads->hooks.openNativeAdViewEngage = nullptr;
    // The canvas is a root object of its own and would outlive this component; the token covers a
    // teardown in which it has already gone.
    if (IsAlive(canvasLife_)) world().Destroy(canvas_->gameObject());
}

void NativeAdViewEngage::BuildPage() {
    canvas_ = &MakeRootCanvas(world(), "Native Ad Engage", kEngageOrder);
    canvasLife_ = canvas_->lifeToken();

    UIImage& page = MakeBox(world(), &canvas_->transform(), "Engage Page", kBackdrop);
    page.raycastTarget = true;  // the game behind takes no taps while the page shows
    page_ = page.GetComponent<RectTransform>();
    page_->Stretch();
    Transform* root = &page.transform();

    UIImage& badge = MakeBox(world(), root, "Badge", kYellow);
    badge.raycastTarget = false;
    PinTopLeft(badge.gameObject(), kMargin, 50, Vector2(300, 96));
    MakeText(world(), &badge.transform(), "TEST AD", 60, kBackdrop);

    UIImage& title = MakeBox(world(), root, "Title", Colors::Clear);
    title.raycastTarget = false;
    PinTopLeft(title.gameObject(), kMargin + 300 + 28, 50, Vector2(380, 96));
    Text& titleText = MakeText(world(), &title.transform(), "SPONSORED", 48, Colors::White);
    titleText.alignment = TextAnchor::MiddleLeft;

    UIImage& countdown = MakeBox(world(), root, "Countdown", Colors::Clear);
    countdown.raycastTarget = false;
    RectTransform& countdownRect = *countdown.GetComponent<RectTransform>();
    countdownRect.anchorMin = countdownRect.anchorMax = countdownRect.pivot = Vector2(1, 1);
    countdownRect.anchoredPosition = Vector2(-kMargin, -50);
    countdownRect.sizeDelta = Vector2(300, 96);
    countdownText_ = &MakeText(world(), &countdown.transform(), "", 48, kYellow);
    countdownText_->alignment = TextAnchor::MiddleRight;

    // Takes the same corner and inset as the countdown: Open hides the button while the count
    // runs, and Update blanks the text when it shows the button.
    Button& close =
        MakeAdButton(world(), root, kCloseButtonName, Vector2(0), Vector2(270, 96), kCloseColor, "CLOSE  X");
    RectTransform& closeRect = RectTransform::Of(close.gameObject());
    closeRect.anchorMin = closeRect.anchorMax = closeRect.pivot = Vector2(1, 1);
    closeRect.anchoredPosition = Vector2(-kMargin, -50);
    close.onClick.Add([this] { Close(); });
    closeButton_ = &close.gameObject();

    GameObject& cards = CreateUIObject(world(), "Cards", root);
    RectTransform::Of(cards).Stretch(Vector2(kMargin, kMargin), Vector2(kMargin, kHeaderHeight));
    for (int i = 0; i < kCardCount; ++i)
        cards_.push_back(&MakeCard(world(), &cards.transform(), i, kCardCount));

    canvas_->gameObject().SetActive(false);
}

void NativeAdViewEngage::LoadAds() {
    if (adsRequested_) return;
    AdsManager* ads = AdsManager::instance();
    // Returning before adsRequested_ is set lets a later call try again once the manager exists.
    if (!ads) {
        Log::Warning("NativeAdViewEngage: no AdsManager yet; its ads are not loaded");
        return;
    }
    adsRequested_ = true;
    loadStartedAt_ = world().time().realtimeSinceStartup();
    for (size_t i = 0; i < cards_.size(); ++i) {
        NativeAdsHandler* handler = ads->RequestNativeAd(kKey, kKey);
        if (!handler) {
            Log::Warning("NativeAdViewEngage: no network serves native ads; it never opens");
            break;
        }
        ads_.push_back({handler, handler->lifeToken()});
    }
    LifeToken life = lifeToken();
    // The token is tested before `this` is touched, so a hook called after this object's end
    // answers false.
    ads->hooks.openNativeAdViewEngage = [this, life] { return IsAlive(life) && OpenIfReady(); };
}

int NativeAdViewEngage::LoadedCount() const {
    int n = 0;
    for (const Slot& slot : ads_)
        if (NativeAdsHandler* h = slot.alive(); h && h->loaded) ++n;
    return n;
}

// With 3 cards, a minLoad of 0 becomes 1, 2 stays 2 and 7 becomes 3. Without the lower bound a
// page with no loaded ad would count as ready.
int NativeAdViewEngage::EffectiveMinLoad() const {
    return std::clamp(minLoad, 1, static_cast<int>(cards_.size()));
}

bool NativeAdViewEngage::IsReady() const {
    AdsManager* ads = AdsManager::instance();
    return ads && ads->settings.adsEnabled && LoadedCount() >= EffectiveMinLoad();
}

// Judged by the clock, not by whether replies have come: once ads are requested it stays true for
// 5 seconds, also after they have loaded. Callers therefore test IsReady first.
bool NativeAdViewEngage::FirstLoadsPending() const {
    return adsRequested_ && !ads_.empty() &&
           world().time().realtimeSinceStartup() < loadStartedAt_ + kFirstLoadWaitSeconds;
}

void NativeAdViewEngage::Show(std::function<void()> onClosed) {
    // Queued before any decision, so the callback is served whichever way the call goes. A call
    // made while the page is up or awaited just adds its callback to that opening.
    if (onClosed) closeCallbacks_.push_back(std::move(onClosed));
    if (showing_ || waiting_.IsRunning()) return;
    if (minLoad != EffectiveMinLoad())
        Log::Warning("NativeAdViewEngage: minLoad " + std::to_string(minLoad) + " is outside 1.." +
                     std::to_string(cards_.size()) + "; " + std::to_string(EffectiveMinLoad()) +
                     " loaded ads open it");
    if (IsReady()) return Open();
    AdsManager* ads = AdsManager::instance();
    if (ads && ads->settings.adsEnabled && FirstLoadsPending()) {
        // A Show 2 seconds after LoadAds waits up to 3 more. The handle lets further calls join
        // this wait instead of starting another.
        waiting_ = StartSequence(*this, OpenWhenLoaded());
        return;
    }
    NotLoaded();
}

Sequence NativeAdViewEngage::OpenWhenLoaded() {
    // The wait can end on time alone, so readiness is tested again below.
    co_await WaitUntil([this] { return showing_ || IsReady() || !FirstLoadsPending(); });
    if (showing_) co_return;  // the interstitial helper opened it meanwhile
    if (IsReady())
        Open();
    else
        NotLoaded();
}

bool NativeAdViewEngage::OpenIfReady() {
    if (showing_) return true;
    if (!IsReady()) return false;
    Open();
    return true;
}

void NativeAdViewEngage::NotLoaded() {
    Log::Info("no ad loaded, close engage ads now");
    RunCloseCallbacks();
}

void NativeAdViewEngage::Open() {
    showing_ = true;
    canvas_->gameObject().SetActive(true);
    PlaceAboveBanner();
    remaining_ = countdownSeconds + kCloseButtonExtraSeconds;
    // A reopened page still has the button active from its last closing, and Update counts down
    // only while it is hidden.
    closeButton_->SetActive(false);
    ShowCountdown();
    // Loaded ads take the first cards; the rest fill in as their ads arrive.
    std::vector<NativeAdsHandler*> handlers;
    for (const Slot& slot : ads_)
        if (NativeAdsHandler* h = slot.alive()) handlers.push_back(h);
    // Stable, so ads keep their order within both groups: with just the second and third loaded,
    // the order becomes second, third, first.
    std::stable_partition(handlers.begin(), handlers.end(), [](NativeAdsHandler* h) { return h->loaded; });
    for (size_t i = 0; i < cards_.size(); ++i) {
        if (i < handlers.size())
            cards_[i]->ShowAd(*handlers[i]);
        else if (cards_[i]->container)
            cards_[i]->container->SetActive(false);
    }
    Log::Info("open engage ads with " + std::to_string(LoadedCount()) + " loaded");
}

void NativeAdViewEngage::Close() {
    if (!showing_) return;
    showing_ = false;
    for (NativeAdView* card : cards_) card->ReleaseAd();
    canvas_->gameObject().SetActive(false);
    // What was seen is used up: the next opening shows fresh ads.
    for (const Slot& slot : ads_)
        if (NativeAdsHandler* h = slot.alive(); h && h->impressionRecorded) h->Load();
    // Last, with showing_ already false and the reloads requested, so a callback that calls Show
    // starts a new opening instead of joining the one that just ended.
    RunCloseCallbacks();
}

// Runs the callbacks in the order they were queued; one added during the loop lands in the emptied
// list and waits for the next run.
void NativeAdViewEngage::RunCloseCallbacks() {
    // Taken out first: a callback may ask for the view again.
    std::vector<std::function<void()>> callbacks = std::exchange(closeCallbacks_, {});
    for (auto& callback : callbacks) callback();
}

bool NativeAdViewEngage::IsCloseButtonShown() const {
    return showing_ && closeButton_->activeInHierarchy();
}

void NativeAdViewEngage::Update() {
    if (!showing_) return;
    PlaceAboveBanner();  // the banner may load or change while the page is up
    if (closeButton_->activeSelf()) return;
    // Unscaled time keeps the count running while the game's time scale is 0.
    remaining_ -= world().time().unscaledDeltaTime;
    if (remaining_ > 0) return ShowCountdown();
    remaining_ = 0;
    countdownText_->text = "";
    closeButton_->SetActive(true);
}

// Rounds up after taking the extra half second off: with 5 configured seconds remaining_ starts at
// 5.5 and shows 5, at 4.4 it shows 4, and from 0.5 down the result is 0 and the text empty.
void NativeAdViewEngage::ShowCountdown() {
    // The count shows the configured duration; the last half second before the button is blank.
    const int seconds = static_cast<int>(std::ceil(remaining_ - kCloseButtonExtraSeconds));
    countdownText_->text = seconds > 0 ? "Close in " + std::to_string(seconds) : "";
}

void NativeAdViewEngage::PlaceAboveBanner() {
    AdsManager* ads = AdsManager::instance();
    const float pixels = ads ? ads->GetAdaptiveBannerHeightInPixels() : 0;
    const float scale = canvas_->scaleFactor();
    // Screen pixels become canvas units by dividing by the scale: 150 pixels at scale 1.5 are 100
    // units, so the page's bottom edge stands 110 up. With no manager, no banner or a zero scale
    // this is 0, which leaves the 10-unit strip.
    const float banner = pixels > 0 && scale > 0 ? pixels / scale : 0;
    page_->Stretch(Vector2(0, banner + kAboveBannerUnits), Vector2(0));
}

}  // namespace ws
