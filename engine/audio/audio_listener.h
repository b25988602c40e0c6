#pragma once
// Marks where the player's ears are (usually on the main camera) for PlayClipAtPoint.
#include "engine/component.h"

namespace ws {

class AudioListener : public Component {};

}  // namespace ws
