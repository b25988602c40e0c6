#pragma once
// One lathe job on offer: the target to turn, what it pays, and where it came from (the card's
// position for a common offer, the special index for the special one).
#include <memory>

#include "core/level/pattern_collection.h"

namespace ws {

struct OfferData {
    int reward = 0;
    int index = 0;
    std::shared_ptr<const PatternConstructor> pattern;
};

}  // namespace ws
