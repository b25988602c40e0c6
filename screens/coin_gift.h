#pragma once
// What the two coin gifts (the daily bonus and the reward chests) share: a wood ribbon over a paper
// card, a blocker that holds back taps while coins are paid, the coin flight from where the gift
// was shown to the coin counter, and the count that pays the coins in.
//
// A gift pays through the profile's Earn, all of it as its count starts (and saved), and the counter
// then counts up to it; gifts counting at once share one tally of coins still to count, so the
// counter stays consistent and every gift lands in full: nothing writes a balance worked out earlier.
#include <memory>
#include <string>

#include "core/locale/texts.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence.h"

namespace ws {

class Canvas;
class CanvasGroup;
class CollectParticles;
class Component;
class GameObject;
class RectTransform;
class Text;
class Transform;
class UIImage;
class World;
struct Sprite;

namespace CoinGift {

inline constexpr float kFlightLifeTime = 1;
inline constexpr float kFlightSpawnRate = 20;
inline constexpr float kCountSeconds = 0.5f;
inline constexpr float kDisappearThreshold = 0.05f;
inline constexpr float kChimeInterval = 0.12f;
inline constexpr float kLandedPause = 0.25f;

// A gift popup's own canvas at `sortingOrder` with the dim backdrop over the screen, and the paper
// card of `size` centred `center` from the screen's centre that the rest goes on.
struct Card {
    GameObject* root = nullptr;  // the canvas's object
    Transform* top = nullptr;    // the canvas, for what goes over the card
    UIImage* dimmer = nullptr;
    Transform* panel = nullptr;  // the card
};
Card MakeCard(World& world, Transform* parent, const std::string& name, int sortingOrder, Vector2 center,
              Vector2 size);
// A picture centred `center` from its parent's centre that takes no touches; `sliced` keeps a panel
// sprite's round corners at any size.
UIImage& AddImage(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
                  std::shared_ptr<Sprite> sprite, Color color, bool sliced = false);
// A label in a rect of its own centred `center` from its parent's centre.
Text& AddText(World& world, Transform* parent, const std::string& name, Vector2 center, Vector2 size,
              const std::string& text, int fontSize, Color color);

// The popup's title on a wood ribbon; the ribbon's rect (with a canvas group) is what the entrance
// animation scales and lifts.
RectTransform& MakeRibbon(World& world, Transform* parent, TextKey title, Vector2 center,
                          Vector2 size, int fontSize = 76);
// A see-through full-screen image over everything before it under `parent`: while it is on, no
// tap reaches the popup. Starts off.
GameObject& MakeBlocker(World& world, Transform* parent);
// A coin flight on its own full-screen layer under `parent`. The popups make theirs when first
// needed: a particle effect takes a seed from the shared random source, and building the menu
// must draw nothing from it, so a recorded run with its seed replays the same.
CollectParticles& MakeCoinFlight(World& world, Transform* parent, const std::string& name);

// Sends the coins from `source`'s middle towards `target`, or when null the coin counter on screen.
void FlyCoins(World& world, CollectParticles& flight, Transform& source, Transform* target = nullptr);

// While a gift's coins fly to the coin counter, the counter shows above the gift's popup, clear of
// its dim: it moves into the popup's tree just after `dim` (so the popup's panels and its coin
// flights, which come later, still draw over it) and goes back to its own row, where it was, once
// the last holder goes. Holders may overlap (the chests pay three at once); the counter takes no
// taps anywhere.
class LiftedCounter {
public:
    LiftedCounter(World& world, Transform& dim);
    ~LiftedCounter();
    LiftedCounter(const LiftedCounter&) = delete;
    LiftedCounter& operator=(const LiftedCounter&) = delete;
};

// After the flight: pays `reward` coins into the profile (and saves it), then five or six chimes
// while the counter counts them up, then a short pause. `reason` goes to the coin log.
Sequence CountIn(World& world, Component& owner, int reward, std::string reason);

}  // namespace CoinGift
}  // namespace ws
