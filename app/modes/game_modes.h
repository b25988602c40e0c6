#pragma once
// The game's modes as records for the game flow: a new mode is one more entry here and a folder of
// its own.
#include <string>
#include <vector>

#include "app/flow/game_mode.h"

namespace ws {

class GameFlow;

// The lathe, the laser and carving, played from the main menu, and wood painting, which runs as a
// scene of its own. The levels come from `assetsDir`; the lathe's data check reads `flow`'s
// offer patterns and the world's catalogue.
std::vector<GameMode> MakeGameModes(World& world, GameFlow& flow, const std::string& assetsDir);

// Registers the scene of every mode that plays as one (wood painting: "painting").
void RegisterModeScenes(World& world);

}  // namespace ws
