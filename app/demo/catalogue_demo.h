#pragma once
// The catalogue on one page: every log, table, board and tool with the icon drawn from it and, on
// the ones a new player doesn't have, the tag that says how it unlocks. For looking over the
// generated looks and the unlock data at a glance.
#include <string>

namespace ws {

class World;

inline constexpr const char* kCatalogueDemoScene = "catalogue";
void BuildCatalogueDemoScene(World& world, const std::string& assetsDir);

}  // namespace ws
