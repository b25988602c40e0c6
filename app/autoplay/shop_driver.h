#pragma once
// The bot's visit to the shop before its first level: it opens the shop with the menu's button,
// picks the tab of its skin kind, taps the first locked skin of that kind whose price the coins
// cover and closes the shop again, all through real taps. It reports what it bought, or why it
// bought nothing (the run goes on either way).
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ws {

class GameFlow;
class ShopPopup;
class UITapper;
class UserData;
struct SkinKindRules;

class ShopDriver {
public:
    // Taps at the shop's button before the bot gives up on opening it.
    static constexpr int kMaxOpenTaps = 6;

    // `kind` is "log", "table", "board" or "laser".
    ShopDriver(std::string kind, GameFlow& flow);

    // Called with "shop_log" as the tab is open, and "shop_log_bought" after the purchase, for a
    // picture of each; may be empty.
    std::function<void(const std::string& name)> photograph;

    // One turn at the menu: true when it tapped or waits for the shop; false once it is done.
    bool Step(UITapper& tapper);
    bool done() const { return phase_ == Phase::Done; }
    // {"kind": "log", "bought": "log_walnut"}, or with "stopped": why nothing was bought.
    nlohmann::json Report() const;

    // The skins of the profile, by kind: what a level is played with.
    static nlohmann::json Skins(const UserData& profile);

private:
    enum class Phase { Open, Tab, Buy, Check, Close, Done };
    void Stop(const std::string& why);
    ShopPopup* shop() const;

    std::string kind_;
    GameFlow& flow_;
    const SkinKindRules* rules_ = nullptr;
    Phase phase_ = Phase::Open;
    int openTaps_ = 0;
    std::string tapped_;
    std::string bought_;
    std::string stopped_;
};

}  // namespace ws
