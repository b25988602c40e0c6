#pragma once
// A chisel as the cut step spawns it, built from its catalogue record: the steel cutting shape
// (one trigger collider per convex piece, so the wood and the target's border report contact),
// a kinematic body the chisel moves, and a wooden handle below the blade.
#include <string>

#include "engine/world.h"

namespace ws {

struct ItemDataChisel;

struct ChiselTemplate {
    std::string id;  // the chisel's own id ("rnd_big"): the cut step keeps a chisel of the same id
    Template build;
};

ChiselTemplate MakeChiselTemplate(const ItemDataChisel& item);

}  // namespace ws
