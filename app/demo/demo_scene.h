#pragma once
// The engine's show-room: a lit, textured block of wood turning in the light, a coin sprite, a
// title and a button that answers taps with sawdust, a chime and a bounce.
namespace ws {

class World;

inline constexpr const char* kDemoScene = "demo";
void BuildDemoScene(World& world);

}  // namespace ws
