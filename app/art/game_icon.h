#pragma once
// The game's own icon for a phone's home screen: a log and a turning chisel on a warm ground,
// drawn by the selection buttons' icon code. Square and opaque; the picture keeps inside the
// central circle of 80 % of the side, so a launcher's round or squircle mask never cuts it.
#include "engine/render/image.h"

namespace ws {

// The share of the side, centred, that the picture keeps inside (as a circle's diameter).
inline constexpr float kGameIconSafeZone = 0.8f;

// `size` x `size` pixels (16 at the least).
Image MakeGameIcon(int size);

}  // namespace ws
