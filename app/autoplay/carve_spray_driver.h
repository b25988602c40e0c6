#pragma once
// The bot in a carving level's stencil spray step. Until the step has a can and paper to drive it
// only lets the bot tap the step's DONE.
#include "app/autoplay/autoplay_driver.h"

namespace ws {

class CarveSprayDriver : public AutoplayDriver {};

}  // namespace ws
