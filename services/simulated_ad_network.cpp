/*
 * Plays an advertising network inside the game, with test views in place of real ads and made-up
 * revenue. A load waits for its unit's configured latency and only then draws whether it fills. A
 * full-screen ad is remembered per format until a show uses it up, and one test screen is open at
 * a time; a banner is handed out at once as a view that becomes showable when its load fills.
 * Delayed replies hold a weak token of the network or the banner view and are dropped once that is
 * gone. The same class stands for both networks, and the name decides the start-up time and
 * whether revenue is in whole units or micros.
 */
#include "services/simulated_ad_network.h"

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/world.h"
#include "services/main_loop.h"
#include "services/test_ad_views.h"

namespace ws {
namespace {

// Made-up revenue per impression, in whole units (the chain network reports micros).
double PaidValue(AdFormat format) {
    // A format not listed here pays 0.
    switch (format) {
        case AdFormat::Interstitial:
            return 0.01;
        case AdFormat::Rewarded:
            return 0.02;
        case AdFormat::AppOpen:
            return 0.005;
    }
    return 0;
}
// In whole units like the values above; the chain network multiplies by a million, so a banner
// pays 500 micros there.
constexpr double kBannerPaid = 0.0005;
constexpr double kNativePaid = 0.001;

const char* TitleOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTERSTITIAL";
        case AdFormat::Rewarded:
            return "REWARDED VIDEO";
        case AdFormat::AppOpen:
            return "APP OPEN";
    }
    return "";
}

// Our own promotions fill the native slots, taking turns from a unit's own first one, so a page of
// slots loaded from one unit shows them all.
NativeAdContent PromoFor(const std::string& unitId, int turn) {
    static const NativeAdContent promos[] = {
        {"Sharper chisels, cleaner cuts",
         "Woodshop",
         "Try every chisel in the tool panel.",
         "OPEN",
         "Woodshop",
         "FREE",
         4.8f,
         "",
         {}},
        {"Paint it your way",
         "Woodshop",
         "Gradients, patterns and decals for every piece.",
         "PLAY",
         "Woodshop",
         "FREE",
         4.7f,
         "",
         {}},
        {"Laser cutting is here",
         "Woodshop",
         "Cut, spray and show off your boards.",
         "TRY IT",
         "Woodshop",
         "FREE",
         4.9f,
         "",
         {}},
    };
    // The id's hash fixes where a unit starts and the turn steps on from there: with a hash of 7,
    // turns 0, 1 and 2 pick entries 1, 2 and 0. The standard promises equal hashes only within one
    // run, so the first promotion may differ between builds.
    size_t pick = (std::hash<std::string>{}(unitId) + static_cast<size_t>(turn)) % std::size(promos);
    return promos[pick];
}

// The caller owns this view, while the strip it controls lives in the world, and either can go
// first. The view therefore reaches the strip through its life token, and callbacks that point
// back at the view check `alive`.
class SimulatedBannerView : public BannerView {
public:
    SimulatedBannerView(TestBannerStrip& strip, bool collapsible)
        : strip_(&strip), life_(strip.lifeToken()), collapsible_(collapsible) {}
    ~SimulatedBannerView() override {
        if (TestBannerStrip* strip = Strip()) strip->world().Destroy(strip->gameObject());
    }
    void Show() override {
        TestBannerStrip* strip = Strip();
        // An early call isn't remembered either, so the caller has to call Show again after
        // onLoaded.
        if (!strip || !loaded) return;  // nothing to show until it has loaded
        strip->gameObject().SetActive(true);
        if (!paidOnce_ && events.onPaid) {
            // Set before the callback, so a handler that calls Show again, or a later Hide and
            // Show, doesn't pay twice. Without a listener the flag stays clear.
            paidOnce_ = true;  // a banner earns on its first impression
            events.onPaid(paid);
        }
        // Only the first successful Show expands the strip; showing it again after Hide leaves its
        // size alone.
        if (collapsible_ && !expandedOnce_) {
            expandedOnce_ = true;
            strip->SetExpanded(true);
            if (events.onOpened) events.onOpened();
        }
    }
    void Hide() override {
        if (TestBannerStrip* strip = Strip()) strip->gameObject().SetActive(false);
    }
    bool IsCollapsible() const override { return collapsible_; }
    float HeightInPixels() const override {
        const TestBannerStrip* strip = IsAlive(life_) ? strip_ : nullptr;
        return strip ? strip->HeightInPixels() : 0;
    }

    bool loaded = false;
    AdValue paid;
    BannerEvents events;
    // Held only by the view, so weak copies of it expire when the view is destroyed.
    std::shared_ptr<char> alive = std::make_shared<char>(0);

private:
    TestBannerStrip* Strip() const { return IsAlive(life_) ? strip_ : nullptr; }

    TestBannerStrip* strip_;
    LifeToken life_;
    bool collapsible_;
    bool expandedOnce_ = false;
    bool paidOnce_ = false;
};

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(Component& owner, std::string name, SimulatedAdConfig config)
    : owner_(owner), name_(std::move(name)), config_(std::move(config)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // An open screen's close handler captures this network, so the screen has to go first.
    CloseScreen();
}

bool SimulatedAdNetwork::IsChain() const {
    return name_ == kChainName;
}

bool SimulatedAdNetwork::Fills(const std::string& unitId) const {
    if (config_.offline) return false;  // nothing reaches a device without a network
    float rate = config_.For(unitId).fillRate;
    // Rates of 1 and 0 are settled without a draw, so they are certain and leave the shared random
    // generator untouched. A rate of 0.25 fills about one load in four.
    return rate >= 1 || (rate > 0 && Random::Default().value() < rate);
}

void SimulatedAdNetwork::Initialize(std::function<void()> onReady) {
    float seconds = IsChain() ? config_.chainInitSeconds : config_.mediationInitSeconds;
    // onReady isn't called at all in this case, so the caller must not depend on it to go on.
    if (seconds < 0) {
        Log::Warning("Simulated " + name_ + " never starts (" + SimulatedAdConfig::kFileName + ")");
        return;
    }
    // The wait runs on owner_, not on this object, so the token is what drops the reply once the
    // network is gone.
    std::weak_ptr<char> alive = alive_;
    RunAfterRealSeconds(owner_, seconds, [alive, onReady = std::move(onReady)] {
        if (!alive.expired() && onReady) onReady();
    });
}

void SimulatedAdNetwork::LoadFullScreen(AdFormat format, const std::string& unitId,
                                        std::function<void(bool, const std::string&)> done) {
    std::weak_ptr<char> alive = alive_;
    RunAfterRealSeconds(owner_, config_.For(unitId).latencySeconds, [this, alive, format, unitId, done] {
        if (alive.expired()) return;
        bool fills = Fills(unitId);
        // There is one slot per format: a second fill replaces the unit of the first, while a load
        // that doesn't fill leaves an earlier ad ready.
        if (fills) loaded_[static_cast<int>(format)] = unitId;
        if (done) done(fills, fills ? "" : config_.offline ? "No internet" : "No fill");
    });
}

void SimulatedAdNetwork::ShowFullScreen(AdFormat format, FullScreenAdEvents events) {
    // Taken out of its slot before any check, so a show that fails also uses the ad up and the
    // next one needs a new load.
    std::optional<std::string> unit = std::exchange(loaded_[static_cast<int>(format)], std::nullopt);
    std::weak_ptr<char> alive = alive_;
    // Failures go through RunOnMainLoop just as the opening events below do, so callers get both
    // kinds of answer the same way.
    auto fail = [this, alive, events](const char* error) {
        RunOnMainLoop(owner_, [alive, events, error] {
            if (!alive.expired() && events.onShowFailed) events.onShowFailed(error);
        });
    };
    if (!unit) return fail("No ad loaded");
    // The life token is checked as well because the world may have destroyed the screen without
    // CloseScreen running, which would leave the pointer set.
    if (screen_ && IsAlive(screenLife_)) return fail("Another ad is on screen");
    if (config_.showFailRate > 0 && Random::Default().value() < config_.showFailRate)
        return fail("Simulated show failure");

    const bool rewarded = format == AdFormat::Rewarded;
    const float seconds = rewarded                      ? config_.rewardedSeconds
                          : format == AdFormat::AppOpen ? config_.appOpenSeconds
                                                        : config_.interstitialSeconds;
    TestAdScreen& screen =
        MakeTestAdScreen(owner_.world(), TitleOf(format), name_ + "  |  " + *unit, seconds, rewarded);
    screen_ = &screen;
    screenLife_ = screen.lifeToken();
    showing_ = static_cast<int>(format);
    if (rewarded)
        screen.onWatched = [events] {
            if (events.onRewardEarned) events.onRewardEarned();
        };
    screen.onClose = [this, events] {
        CloseScreen();
        if (events.onClosed) events.onClosed();
    };
    // An interstitial's 0.01 becomes 10000 micros on the chain network.
    const double paid = IsChain() ? PaidValue(format) * 1e6 : PaidValue(format);
    RunOnMainLoop(owner_, [alive, events, paid] {
        if (alive.expired()) return;
        if (events.onOpened) events.onOpened();
        if (events.onImpression) events.onImpression();
        if (events.onPaid) events.onPaid({paid, "USD"});
    });
}

void SimulatedAdNetwork::DismissFullScreen(AdFormat format) {
    // showing_ is -1 while nothing is open, so dismissing a format that isn't on screen does
    // nothing.
    if (showing_ == static_cast<int>(format)) CloseScreen();
}

void SimulatedAdNetwork::CloseScreen() {
    if (screen_ && IsAlive(screenLife_)) {
        // Both handlers are cleared before the screen is destroyed, so closing it from here can't
        // report a reward or a close through them.
        screen_->onClose = nullptr;
        screen_->onWatched = nullptr;
        screen_->world().Destroy(screen_->gameObject());
    }
    // Also done when the screen was already gone, so no stale pointer or format stays behind.
    screen_ = nullptr;
    showing_ = -1;
}

std::unique_ptr<BannerView> SimulatedAdNetwork::LoadBanner(const BannerRequest& request,
                                                           BannerEvents events) {
    // Any extra at all counts as asking for a collapsible banner; the configuration can still turn
    // that down.
    const bool askedCollapsible = !request.extras.empty();
    const bool collapsible = askedCollapsible && config_.collapsible;
    TestBannerStrip& strip = MakeTestBannerStrip(owner_.world(), request.unitId, request.bottom, collapsible);
    auto view = std::make_unique<SimulatedBannerView>(strip, collapsible);
    view->events = std::move(events);
    view->paid = {IsChain() ? kBannerPaid * 1e6 : kBannerPaid, "USD"};
    SimulatedBannerView* v = view.get();
    std::weak_ptr<char> viewAlive = v->alive;
    strip.onCollapsed = [v, viewAlive] {
        if (!viewAlive.expired() && v->events.onClosed) v->events.onClosed();
    };
    const std::string unitId = request.unitId;
    // Guarded by the view's token, so a caller cancels the reply by deleting the view. The raw
    // pointer stays good when the unique_ptr is returned, because only ownership moves.
    RunAfterRealSeconds(owner_, config_.For(unitId).latencySeconds, [this, v, viewAlive, unitId] {
        if (viewAlive.expired()) return;
        if (!Fills(unitId)) {
            // The view stays unloaded after this and Show keeps doing nothing; there is no second
            // try here.
            if (v->events.onFailed) v->events.onFailed("No fill");
            return;
        }
        // Set before onLoaded, because a handler may call Show right away and Show ignores a view
        // that isn't loaded.
        v->loaded = true;
        if (v->events.onLoaded) v->events.onLoaded();
    });
    return view;
}

void SimulatedAdNetwork::LoadNative(const std::string& unitId,
                                    std::function<void(std::optional<NativeAdContent>)> done) {
    std::weak_ptr<char> alive = alive_;
    RunAfterRealSeconds(owner_, config_.For(unitId).latencySeconds, [this, alive, unitId, done] {
        if (alive.expired() || !done) return;
        if (!Fills(unitId)) return done(std::nullopt);
        // The counter is shared by all units and moves only on a fill, so an empty load doesn't
        // skip a promotion.
        NativeAdContent content = PromoFor(unitId, nativeFills_++);
        content.paid = {IsChain() ? kNativePaid * 1e6 : kNativePaid, "USD"};
        done(content);
    });
}

}  // namespace ws
