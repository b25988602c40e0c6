#pragma once
// The bot in a carving level's clean step. Until the step has a sander to drive it only lets the
// bot tap the step's DONE.
#include "app/autoplay/autoplay_driver.h"

namespace ws {

class CarveCleanDriver : public AutoplayDriver {};

}  // namespace ws
