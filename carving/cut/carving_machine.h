#pragma once
// The carving machine as the skin applier spawns it from the catalogue's lathe record: a gantry
// on two rails either side of the board (slide Z), a carriage running along its beam (slide X)
// and the spindle hanging from the carriage with the cutter at its tip (slide Y), painted in the
// record's body and steel colours. The machine's origin is the world's; the board lies between
// the rails at bed height.
#include "engine/world.h"

namespace ws {

struct ItemDataLathe;

// The cutter's tip sits this high when slide Y is at 0: just into the board's face.
inline constexpr float kCarvingCutterTipHeight = 3.6f;

// Null builds the machine in its stock colours.
Template MakeCarvingMachineTemplate(const ItemDataLathe* item);

}  // namespace ws
