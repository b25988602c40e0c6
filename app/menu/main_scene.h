#pragma once
// The game's main scene: the workshop set behind the menu, the three mode buttons, the coin
// counter, the corner buttons, the shared popups, sound, and the game flow that runs it all.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ws {

class World;

inline constexpr const char* kMainScene = "main";

struct MainSceneOptions {
    std::string assetsDir;     // where patterns and levels are read from
    std::optional<int> coins;  // a developer's coin count, set right after the profile loads
    // Autoplay: the mode to play and how many levels; empty mode plays nothing by itself.
    std::string autoplayMode;
    int autoplayLevels = 1;
    std::string autoplayShop;  // a skin kind the bot buys in the shop first
    nlohmann::json* report = nullptr;  // the run's stats report, for the bot's results
    std::function<void()> quit;        // ends the run (the bot, when done)
    // The bot's screenshot of each finished step goes to this folder, through `screenshot`.
    std::string stepShots;
    std::function<void(std::string path)> screenshot;
};

void BuildMainScene(World& world, const MainSceneOptions& options);

}  // namespace ws
