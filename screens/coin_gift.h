#pragma once
// What the two coin gifts (the daily bonus and the reward chests) share: a wood ribbon over a paper
// card, a blocker that holds back taps while coins are paid, the coin flight from where the gift
// was shown to the coin counter, and the count that pays the coins in.
//
// A gift pays through the profile's Earn, all of it as its count starts (and saved), and the counter
// then counts up to it; gifts counting at once share one tally of coins still to count, so the
// counter stays consistent and every gift lands in full: nothing writes a balance worked out earlier.
#include <string>

#include "core/locale/texts.h"
#include "engine/math/math.h"
#include "engine/sequence/sequence.h"

namespace ws {

class CanvasGroup;
class CollectParticles;
class Component;
class GameObject;
class RectTransform;
class Transform;
class World;

namespace CoinGift {

inline constexpr float kFlightLifeTime = 1;
inline constexpr float kFlightSpawnRate = 20;
inline constexpr float kCountSeconds = 0.5f;
inline constexpr float kDisappearThreshold = 0.05f;
inline constexpr float kChimeInterval = 0.12f;
inline constexpr float kLandedPause = 0.25f;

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

// After the flight: pays `reward` coins into the profile (and saves it), then five or six chimes
// while the counter counts them up, then a short pause. `reason` goes to the coin log.
Sequence CountIn(World& world, Component& owner, int reward, std::string reason);

}  // namespace CoinGift
}  // namespace ws
