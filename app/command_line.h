#pragma once
// The woodshop command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"

namespace ws {

struct GameOptions {
    AppOptions app;
    std::string dataDir;                    // empty: the platform's preferences folder
    std::optional<uint64_t> seed;           // seeds every random source (else the clock does)
    std::string demo;                       // a demo scene to start in instead of the game
    std::string autoplay;                   // woodturning, carving or laser: play levels as a player would
    int levels = 1;                         // how many levels autoplay plays
    std::string shop;                       // autoplay: a skin kind to buy in the shop first
    std::string stepShots;                  // autoplay: a folder for a screenshot as each step ends
    std::optional<int> coins;               // sets the profile's coins after load
    std::string now;                        // YYYY-MM-DDTHH:MM:SS: the local wall clock the game reads
    std::optional<Vector2> safeAreaInsets;  // pixels lost at the top and bottom, as on a notched phone
    std::string exportCollection;           // writes every kept lathe piece into this folder and quits
};

struct ParseResult {
    std::optional<GameOptions> options;  // empty: exit with `exitCode` (help, or a bad flag)
    int exitCode = 0;
};

// Prints help or the error itself, as a command line does.
ParseResult ParseCommandLine(int argc, const char* const* argv);

// The seed the run's random sources start from: --seed's, else one read off the clock.
uint64_t RunSeed(const GameOptions& options);

// "720x1280" -> {720, 1280}; nothing for anything else or sizes outside 64..8192.
std::optional<Vector2Int> ParseSize(const std::string& text);
// "shot.png@30" -> {"shot.png", 30}; "shot.png" -> {"shot.png", -1}.
std::optional<ScreenshotRequest> ParseScreenshot(const std::string& text);

}  // namespace ws
