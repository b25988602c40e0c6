#pragma once
// Small game-wide helpers: the sound switches, one-line notifications and the shared rules by
// which a tap unlocks a catalogue item.
#include <functional>
#include <string>

namespace ws {

class MasterAudio;
class World;
struct ItemData;

class GameUtils {
public:
    // Set at start-up by the game flow.
    static inline MasterAudio* masterAudio = nullptr;

    // Shows `message` on the notification view when one exists; otherwise nothing. The view
    // registers itself as the sink while it lives, so game code needs no screen headers.
    static void ShowNoti(const std::string& message);
    static inline std::function<void(const std::string&)> notificationSink;

    static void SetMusicEnabled(bool on);
    static void SetSoundEnabled(bool on);

    // Refreshes the coin counter on screen. The counter sits above core, so whoever owns it sets
    // this while it lives; unset, a purchase just doesn't redraw it.
    static inline std::function<void()> cashInfoUpdater;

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
};

// Loads the scene of that name in place of the current one (at the end of this frame).
class World;
struct OpenSceneManager {
    static bool OpenScene(World& world, const std::string& name);
};

}  // namespace ws
