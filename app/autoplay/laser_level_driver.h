#pragma once
// The bot on a laser level: the cut's driver while the laser cuts, the spray's while the masks are
// sprayed, picked by the step the level is in; the report gathers what each adds.
#include "app/autoplay/per_step_driver.h"

namespace ws {

class LaserLevelDriver : public PerStepDriver {
public:
    LaserLevelDriver();
};

}  // namespace ws
