#pragma once
// The bot's part at the daily bonus the game opens by itself: it taps CLAIM as a player would,
// waits for the coins to land, closes the popup and reports what the bonus paid ("dailyBonus").
#include <nlohmann/json.hpp>

namespace ws {

class DailyBonusView;
class UITapper;

class DailyBonusDriver {
public:
    // True while the popup is up and the bot deals with it (nothing else is tapped meanwhile);
    // `tapped` tells whether it tapped this frame.
    bool Drive(UITapper& tapper, DailyBonusView* view, bool& tapped);
    // "dailyBonus": the coins the claim paid, 0 when there was none.
    void Report(nlohmann::json& report) const { report["dailyBonus"] = paid_; }

private:
    bool claimed_ = false;
    int paid_ = 0;
};

}  // namespace ws
