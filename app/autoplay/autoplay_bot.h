#pragma once
// Plays levels from the main menu the way a player would: it only ever taps the game's own
// buttons (synthetic touches through the input, never calls into game code), follows the game
// through the flow's level events and writes what it played into the run's report:
// (A mode that plays as a scene of its own is opened from its card and played in that scene.)
//   "levels": [{"mode": "laser", "steps": ["stepCut", "stepSpray", "stepEvaluate"],
//               "accuracy": 100, "reward": 300}, ...], "coins": {"start": 500, "end": 800}
// (the accuracy and reward the completion screen showed and paid; the profile's coins before the
// first level and after the last). Each level also says the "skins" it was played with; with a
// `shop` kind the bot first buys a skin of that kind ("shop": {"kind", "bought"}, see shop_driver.h).
// On the lathe it turns the log towards the target with the chisel and parts off both ends, then
// sands, sprays, patterns and decorates the piece before each DONE, and the entry names the target
// ("target": the pattern's id), how far the cut ended from it ("cutGap": {"mean", "max"}, the
// radial gap in log units along the target), how much of the piece took paint ("paint") and the
// decals ("decals").
// It quits once the levels are played, or with a log line saying why (also the report's
// "stopped") when the mode can't be started (carving before day 3, laser without coins and without
// a rewarded ad) or its driver can't go on (the lathe's chisel getting no nearer where it goes). What it knows of
// a mode (its button, how it opens, how its steps are played) comes from the mode's record.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/daily_bonus_driver.h"
#include "app/autoplay/shop_driver.h"
#include "app/autoplay/ui_tapper.h"
#include "engine/component.h"

namespace ws {

class GameFlow;
class LevelHandler;
class StepBase;
struct GameMode;

class AutoplayBot : public Component {
public:
    // Frames the bot waits after a tap before it taps again: enough for a fade or a popup to open.
    static constexpr int kSettleFrames = 20;
    // Taps at the menu without a level starting before the bot gives up on the mode.
    static constexpr int kMaxMenuTaps = 6;

    std::string mode;  // woodturning, carving or laser
    int levels = 1;
    // A skin kind ("log", "table", "board", "laser") to buy in the shop before the first level.
    std::string shop;
    GameFlow* gameFlow = nullptr;
    // Where the results go (the run's stats report), and how to end the run.
    nlohmann::json* report = nullptr;
    std::function<void()> quit;
    // When set, each step is photographed (through `screenshot`) as the bot finishes it (a step
    // that closes by itself, as its work ends), as stepShots/LEVEL_STEP.png.
    std::string stepShots;
    std::function<void(std::string path)> screenshot;

    int levelsPlayed() const { return played_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // A mode played as a scene of its own (the painting): the bot taps its card, goes along to the
    // scene (it outlives the menu) and plays there whatever level handler the scene runs.
    void InOwnScene();
    void AtMenu();
    void InLevel();
    void GiveUp(const std::string& why);
    void OnLevelStarted(LevelHandler& handler);
    void OnLevelCleared();
    void Photograph(const StepBase& step);
    bool TapFirst(const std::vector<std::string>& names);

    UITapper* tapper_ = nullptr;
    std::unique_ptr<UITapper> ownTapper_;
    const GameMode* mode_ = nullptr;
    DailyBonusDriver dailyBonus_;  // the popup the game opens by itself on a later day
    std::unique_ptr<AutoplayDriver> driver_;  // the level's, from the mode's record
    std::unique_ptr<ShopDriver> shop_;
    nlohmann::json skins_;  // what the level is played with
    std::vector<std::string> steps_;
    std::string photographed_;  // the step whose picture is taken
    std::optional<int> coinsAtStart_;
    int played_ = 0;
    int menuTaps_ = 0;
    int wait_ = 0;
    bool inLevel_ = false;
    bool done_ = false;
    // An own-scene mode: what the bot keeps of its record, since the record goes with the menu.
    bool ownScene_ = false;
    std::string sceneName_, sceneButton_;
    std::function<std::unique_ptr<AutoplayDriver>()> makeDriver_;
    LevelHandler* sceneHandler_ = nullptr;
};

}  // namespace ws
