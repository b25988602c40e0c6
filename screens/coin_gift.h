#pragma once
// What the two coin gifts (the daily bonus and the reward chests) share: a wood ribbon over a paper
// card, a blocker that holds back taps while coins are paid, the coin flight from where the gift
// was shown to the coin counter, and the count that pays the coins in.
//
// The count pays through the profile's Earn, a few coins at a time as the counter ticks up, so two
// gifts paying at once both land in full: nothing writes a balance worked out earlier.
#include <string>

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
RectTransform& MakeRibbon(World& world, Transform* parent, const std::string& title, Vector2 center,
                          Vector2 size);
// A see-through full-screen image over everything before it under `parent`: while it is on, no
// tap reaches the popup. Starts off.
GameObject& MakeBlocker(World& world, Transform* parent);
// A coin flight on its own full-screen layer under `parent`. The popups make theirs when first
// needed: a particle effect takes a seed from the shared random source, and building the menu
// must draw nothing from it, so a recorded run with its seed replays the same.
CollectParticles& MakeCoinFlight(World& world, Transform* parent, const std::string& name);

// Sends the coins from `source`'s middle towards `target`, or when null the coin counter on screen.
void FlyCoins(World& world, CollectParticles& flight, Transform& source, Transform* target = nullptr);

// After the flight: five or six chimes while `reward` coins are counted into the profile and the
// counter, then a short pause. `reason` goes to the coin log. Ends with the profile saved.
Sequence CountIn(World& world, Component& owner, int reward, std::string reason);

}  // namespace CoinGift
}  // namespace ws
