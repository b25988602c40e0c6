#pragma once
// Small game-wide helpers: the sound switches, one-line notifications and the shared rules by
// which a tap unlocks a catalogue item.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/math/math.h"

namespace ws {

class AnimationCurve;
class MasterAudio;
class Random;
class World;
struct ItemData;

// How a turned piece measures up against its target, and where it missed.
struct WoodturningAccuracy {
    float accuracy = 0;  // percent, from the random floor up to 100
    // The summed area of both misses, in the units of MathExtension::Area.
    float missing = 0;
    // The piece's outline outside the target (wood left on) and the target outside the piece
    // (wood cut too deep), in the outlines' own frame.
    std::vector<std::vector<Vector2>> leftOn;
    std::vector<std::vector<Vector2>> cutTooDeep;
    // A difference the clipping library refused; the piece then scores the floor.
    bool clipFailed = false;
};

// The hooks below, one set per context.
struct GameHooks {
    MasterAudio* masterAudio = nullptr;
    std::function<void(const std::string&)> notificationSink;
    std::function<void()> cashInfoUpdater;
};

class GameUtils {
public:
    // Set at start-up by the game flow.
    static constexpr ContextValue<GameHooks, &GameHooks::masterAudio> masterAudio{};

    // Shows `message` on the notification view when one exists; otherwise nothing. The view
    // registers itself as the sink while it lives, so game code needs no screen headers.
    static void ShowNoti(const std::string& message);
    static constexpr ContextValue<GameHooks, &GameHooks::notificationSink> notificationSink{};

    static void SetMusicEnabled(bool on);
    static void SetSoundEnabled(bool on);

    // Refreshes the coin counter on screen. The counter sits above core, so whoever owns it sets
    // this while it lives; unset, a purchase just doesn't redraw it.
    static constexpr ContextValue<GameHooks, &GameHooks::cashInfoUpdater> cashInfoUpdater{};

    // --- item unlocks
    static constexpr const char* kNotEnoughCoins = "NOT ENOUGH COINS";
    static constexpr const char* kUnlockedOnDay = "UNLOCKED ON DAY ";
    static constexpr const char* kUnlockedOnLevel = "UNLOCKED ON LEVEL ";

    // Whether the item is free at this moment: no item, a free one, a level item at `level` or
    // beyond, a day item on its day of play or later. Never for coins or advertisements.
    static bool CommonCheckUnlockWithDayOrLevel(const ItemData* itemData, int level);
    // A tap on a locked item. Coins: too few says "NOT ENOUGH COINS"; enough pays, runs
    // `UnlockAction`, saves the profile (the coins and what the action unlocked, in one write),
    // refreshes the counter and plays the unlock sound. Advertisement: a rewarded one at placement
    // `position`, `UnlockAction` and a save when it pays out. Day or level not reached: says which
    // ("UNLOCKED ON DAY 3"). Anything else does nothing.
    static void CommonCheckUnlock(World& world, const ItemData* itemData, const std::string& position,
                                  std::function<void()> UnlockAction, int currentLevel);
    // Only the coin and advertisement cases of CommonCheckUnlock.
    static void CommonCheckUnlockWithAdsOrCash(World& world, const ItemData* itemData,
                                               const std::string& position,
                                               std::function<void()> UnlockAction);

    // --- the lathe's score
    // A miss of this much area (about a third of the blank log) or more scores nothing.
    static constexpr float kWoodturningMissingLimit = 27;
    // However badly a piece turned out, it scores a random 5 to 12: a finished piece always pays.
    static constexpr float kWoodturningFloorMin = 5;
    static constexpr float kWoodturningFloorMax = 12;

    // The piece's outline (the log's collider points: the edge below the axis, capped on the axis)
    // against the target's (its edge collider points, the same frame): both closed, their two
    // differences summed by area, 1 - missing / 27, reshaped by `curve` when given, then held
    // between a floor drawn from `random` (the game's seeded source when null) and 100.
    static WoodturningAccuracy CalculateWoodturningAccuracy(std::span<const Vector2> profileOutline,
                                                            std::span<const Vector2> targetOutline,
                                                            const AnimationCurve* curve = nullptr,
                                                            Random* random = nullptr);
};

// Loads the scene of that name in place of the current one (at the end of this frame).
class World;
struct OpenSceneManager {
    static bool OpenScene(World& world, const std::string& name);
};

}  // namespace ws
