#pragma once
// The four looks the shop sells, and how a choice reaches the level being played. The shop never
// knows the modes: while a level runs, the game flow hands it an UpdateSkin that puts the
// profile's current skin of a kind on that level, and takes it back when the level is left.
#include <functional>

namespace ws {

enum class SkinKind { Log, Table, WoodBoard, Laser };

// Puts the profile's current skin of `kind` on the running level (a kind the level doesn't show
// is ignored).
using UpdateSkin = std::function<void(SkinKind kind)>;

}  // namespace ws
