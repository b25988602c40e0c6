#pragma once
// The lathe on its own: a spinning log that a chisel sweeps along, cutting one turned shape after
// another, so the cut, the rebuilt mesh, its shading and its texture layout can be watched.
namespace ws {

class World;

inline constexpr const char* kLatheDemoScene = "lathe";
void BuildLatheDemoScene(World& world);

}  // namespace ws
