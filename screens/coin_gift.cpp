/*
 * Builds the pieces the gift popups share and pays their coins. CountIn earns and saves the whole
 * reward first, adds it to a tally held in the current Context, then tweens a Count up to the
 * reward. As a Count advances it takes coins off the tally, and the counter shows the balance less
 * the tally, so the profile is ahead of the display while a count runs. LiftedCounter keeps its
 * record in the same Context with a number of holders: the first one moves the counter and the
 * last one puts it back.
 */
#include "screens/coin_gift.h"

#include <algorithm>
#include <memory>

#include "core/audio/audio_utils.h"
#include "core/profile/user_data.h"
#include "engine/context.h"
#include "engine/game_object.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "screens/cash_info_view.h"
#include "screens/level_completed/collect_particles.h"
#include "screens/ui_kit.h"

namespace ws::CoinGift {

Card MakeCard(World& world, Transform* parent, const std::string& name, int sortingOrder, Vector2 center,
              Vector2 size) {
    Canvas& canvas = UIKit::MakeCanvas(world, parent, name, sortingOrder);
    Card card;
    card.root = &canvas.gameObject();
    card.top = &canvas.transform();
    card.dimmer = &UIKit::MakeDimmer(world, card.top);
    // Made after the dimmer and under the same canvas, so the card draws over the backdrop.
    card.panel = &UIKit::MakeRect(world, card.top, "Main", center, size).transform();
    UIKit::MakePanel(world, card.panel, "Card", Vector2(0), size, Palette::paper);
    return card;
}

UIImage& AddImage(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                  std::shared_ptr<Sprite> sprite, Color color, bool sliced) {
    return UIKit::AddImage(UIKit::MakeRect(world, parent, name, center, size), std::move(sprite), color, sliced);
}

Text& AddText(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
              const std::string& text, int fontSize, Color color) {
    RectTransform& rect = UIKit::MakeRect(world, parent, name, center, size);
    return UIKit::MakeLabel(world, &rect.transform(), text, fontSize, color);
}

RectTransform& MakeRibbon(World& world, Transform* parent, TextKey title, Vector2 center,
                          Vector2 size, int fontSize) {
    RectTransform& ribbon = UIKit::MakeRect(world, parent, "Ribbon", center, size);
    ribbon.gameObject().AddComponent<CanvasGroup>();
    UIImage& face = UIKit::MakePanel(world, &ribbon.transform(), "Ribbon Face", Vector2(0), size, Palette::wood);
    face.raycastTarget = false;
    UIKit::MakeLabel(world, &ribbon.transform(), title, fontSize, Colors::White);
    return ribbon;
}

GameObject& MakeBlocker(World& world, Transform* parent) {
    UIImage& blocker = UIKit::MakeDimmer(world, parent, Color(0, 0, 0, 0));
    blocker.gameObject().SetName("Blocker");
    blocker.gameObject().SetActive(false);
    return blocker.gameObject();
}

CollectParticles& MakeCoinFlight(World& world, Transform* parent, const std::string& name) {
    RectTransform& layer = UIKit::MakeStretched(world, parent, name);
    RectTransform& emitter = UIKit::MakeRect(world, &layer.transform(), "Coins", Vector2(0), Vector2(100));
    CollectParticles& coins = AddCoinFlight(world, emitter.gameObject(), {40, {220, 520}, {56, 80}, 30, 5});
    coins.lifeTime = kFlightLifeTime;
    coins.spawnRate = kFlightSpawnRate;
    coins.duration = kCountSeconds;
    coins.disappearThreshold = kDisappearThreshold;
    // The new values are passed on here, so this call comes after all four fields are set;
    // FlyCoins does the same before each flight.
    coins.UpdateProperties();
    return coins;
}

void FlyCoins(World& world, CollectParticles& flight, Transform& source, Transform* target) {
    // One flight object may serve many gifts, so whatever still runs is stopped before the emitter
    // moves.
    if (ParticleSystem* system = flight.particleSystem) system->Stop(true);
    auto* emitter = flight.gameObject().GetComponent<RectTransform>();
    Transform* layer = flight.transform().parent();
    if (emitter && layer) {
        Vector3 from = source.position();
        if (auto* rect = source.gameObject().GetComponent<RectTransform>()) {
            auto corners = rect->GetWorldCorners();
            // A rect's position is its pivot, which need not be its middle, so the midpoint of two
            // opposite corners is taken: (100, 200) and (300, 400) give (200, 300).
            from = (corners[0] + corners[2]) * 0.5f;
        }
        emitter->anchoredPosition = Vector2(layer->InverseTransformPoint(from));
    }
    CashInfoView* counter = CashInfoView::Current(world);
    // A target given by the caller wins over the counter's coin icon. With neither, null is handed
    // on to the flight.
    if (!target && counter && counter->rectTransformCoin) target = &counter->rectTransformCoin->transform();
    flight.targetTransform = target;
    flight.lifeTime = kFlightLifeTime;
    flight.spawnRate = kFlightSpawnRate;
    flight.duration = kCountSeconds;
    flight.disappearThreshold = kDisappearThreshold;
    flight.UpdateProperties();
    flight.Play();
}

namespace {

// Coins already paid into the profile that the counter has not counted up to yet, over every gift
// counting at once, so overlapping counts show one consistent number.
struct CoinsOnTheWay {
    // Raised by a whole reward in CountIn and lowered by its Count, so it is back at 0 once no
    // count is left.
    int coins = 0;
};

int& OnTheWay() {
    return Context::Current().Get<CoinsOnTheWay>().coins;
}

void ShowCounter(World& world) {
    CashInfoView* counter = CashInfoView::Current(world);
    // With a balance of 1000 that already includes a gift of 250, of which 100 are counted, the
    // tally is 150 and the counter shows 850.
    if (counter && UserData::current) counter->ShowCoins(UserData::current->money() - OnTheWay());
}

// One gift's count: how far the counter has come. Whatever ends it (the count, or its popup going
// away), what it has not counted yet leaves the tally; the counter shows it at its next refresh.
struct Count {
    World* world = nullptr;
    int reward = 0;
    int shown = 0;
    // Moves only forward and never past `reward`, so no coin leaves the tally twice: with 100
    // shown of 250, a call with 160 takes off 60. The tally must drop before ShowCounter reads it.
    void ShowUpTo(int coins) {
        if (coins <= shown) return;
        OnTheWay() -= std::min(coins, reward) - shown;
        shown = std::min(coins, reward);
        ShowCounter(*world);
    }
    // A count of 250 that ended at 160 takes off the last 90; a finished one takes off 0.
    ~Count() { OnTheWay() -= reward - shown; }
};

}  // namespace

namespace {

// Where the lifted counter came from, and how many gifts hold it up.
struct CounterHome {
    int holders = 0;
    CashInfoView* counter = nullptr;
    // The tokens tell whether the raw pointers beside them may still be used, as the counter or
    // its row can be destroyed while lifted.
    LifeToken counterLife;
    Transform* row = nullptr;
    LifeToken rowLife;
    int siblingIndex = 0;
    Vector2 anchoredPosition{0};
};

CounterHome& Home() {
    return Context::Current().Get<CounterHome>();
}

}  // namespace

LiftedCounter::LiftedCounter(World& world, Transform& dim) {
    CounterHome& home = Home();
    // Counted before the checks below can return, so the destructor's decrement has its match even
    // when nothing was moved.
    if (home.holders++ > 0) return;
    CashInfoView* counter = CashInfoView::Current(world);
    Transform* layer = dim.parent();
    if (!counter || !layer || !counter->transform().parent()) return;
    RectTransform& rect = RectTransform::Of(counter->gameObject());
    // Everything needed for the way back, and the world point below, is read before SetParent
    // changes it.
    home.counter = counter;
    home.counterLife = counter->lifeToken();
    home.row = counter->transform().parent();
    home.rowLife = home.row->gameObject().lifeToken();
    home.siblingIndex = counter->transform().GetSiblingIndex();
    home.anchoredPosition = rect.anchoredPosition;
    // Both are full-screen canvases of one scale: the same point in the popup is the same place.
    const Vector3 at = counter->transform().position();
    counter->transform().SetParent(layer, false);
    counter->transform().SetSiblingIndex(dim.GetSiblingIndex() + 1);
    rect.anchoredPosition = Vector2(layer->InverseTransformPoint(at));
}

LiftedCounter::~LiftedCounter() {
    CounterHome& home = Home();
    if (--home.holders > 0) return;
    if (home.counter && IsAlive(home.counterLife) && home.row && IsAlive(home.rowLife)) {
        home.counter->transform().SetParent(home.row, false);
        home.counter->transform().SetSiblingIndex(home.siblingIndex);
        RectTransform::Of(home.counter->gameObject()).anchoredPosition = home.anchoredPosition;
    }
    // Cleared even when nothing was put back, so the next first holder starts from an empty
    // record.
    home = CounterHome{};
}

Sequence CountIn(World& world, Component& owner, int reward, std::string reason) {
    if (reward <= 0 || !UserData::current) co_return;
    // Paid in full at once, with the day or the chest that gave it, and counted up on the counter.
    if (!UserData::current->Earn(reward, reason)) co_return;
    UserData::Save();
    // No wait lies between paying and raising the tally, and the count starts from 0 below.
    OnTheWay() += reward;
    auto count = std::make_shared<Count>();
    count->world = &world;
    count->reward = reward;
    // Range leaves out its upper bound, so this is 5 or 6. The sixth chime comes at 5 * 0.12 = 0.6
    // s, within the 0.75 s waited below.
    const int chimes = Random::Default().Range(5, 7);
    TweenSequence chiming = Tweens::NewSequence(world);
    for (int i = 0; i < chimes; ++i)
        chiming.InsertCallback(static_cast<float>(i) * kChimeInterval, [] { AudioUtils::PlayAddCoin(); });
    chiming.SetTarget(owner);
    // Both callbacks share ownership of the Count with this sequence, so it lives until the tween
    // and the sequence have let go of it.
    Tweens::To<int>(
        world, [count] { return count->shown; }, [count](int coins) { count->ShowUpTo(coins); }, reward,
        kCountSeconds)
        .SetTarget(owner);
    co_await WaitSeconds(kCountSeconds + kLandedPause);
    count->ShowUpTo(reward);  // every coin, even if the count was cut short
}

}  // namespace ws::CoinGift
