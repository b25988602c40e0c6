#pragma once
// One workshop mode as the game flow plays it. Everything that differs between the modes lives in
// its record: the game flow handles any mode through it, and a new mode is one more record (see
// app/modes/) and a folder of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/level/level_collection.h"
#include "core/locale/text_key.h"
#include "core/level/pattern_collection.h"
#include "engine/world.h"
#include "screens/shop/skin_kind.h"

namespace ws {

class AutoplayDriver;
class Button;
class ButtonSelectMode;
class LevelHandler;
class UserData;

// The level a mode is about to play: a board's level, or the lathe job's target shape.
struct LevelChoice {
    std::shared_ptr<const LevelProperty> level;
    std::shared_ptr<const PatternConstructor> pattern;
};

enum class ModeUnlock {
    Free,       // open from the start
    Coins,      // bought once for `price` coins, or tried for a rewarded ad at `tryPlacement`
    DayOfPlay,  // opens by itself on day `unlockDay` of play
};

struct GameMode {
    std::string id;             // "woodturning", "laser", "carving", "painting": the bot's and the log's
    std::string title;          // "Laser cutting": what the log calls it
    std::string analyticsName;  // the level events' mode ("woodturing", "woodlaser", "woodcarve")
    Template handlerTemplate;
    // Hands the chosen level to the handler (after Initiate, before StartLevel).
    std::function<void(LevelHandler&, const LevelChoice&)> setLevelData;
    LevelCollection levels;    // in playing order; empty for the lathe, whose jobs are offers
    bool playsOffers = false;  // the player picks the job from the lathe's offer cards
    // Played as a scene of its own (`sceneName`), outside the main menu.
    bool ownScene = false;
    std::string sceneName;

    int UserData::*levelCounter = nullptr;  // what a cleared level advances
    int maxReward = 0;                      // paid at 100 % accuracy
    ModeUnlock unlock = ModeUnlock::Free;
    int price = 0;
    int unlockDay = 0;
    bool UserData::*unlocked = nullptr;  // the profile's flag, for modes that unlock
    const char* tryPlacement = nullptr;
    // The interstitial before a level from the remote session count on; with the collapsible
    // banner after it, or plain.
    const char* startPlacement = nullptr;
    bool startWithBanner = true;
    bool showsShop = true;  // the shop button stays during the mode's levels
    std::vector<int> shopTabs;  // the shop's tabs during the mode's levels
    // Puts the profile's current skin of a kind on the mode's running level.
    std::function<void(LevelHandler&, SkinKind)> updateSkin;

    // The menu's button for the mode (its card, or the big start button), wired by the scene.
    ButtonSelectMode* card = nullptr;
    Button* startButton = nullptr;
    std::string buttonName;  // the object the bot taps to open the mode

    // Why the mode can't be played with what loaded (an empty key when it can); asked once at start.
    std::function<TextKey()> checkData;
    // The bot's way of playing the mode's steps; null taps DONE on every step.
    std::function<std::unique_ptr<AutoplayDriver>()> autoplayDriver;

    // Filled by the game flow from checkData: what a tap on the mode tells the player.
    TextKey unavailable;
};

}  // namespace ws
