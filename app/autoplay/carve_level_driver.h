#pragma once
// The bot on a carving level: each step has its own driver (the sanding, the carving machine, the
// stencil spray), picked by the step the level is in; the report gathers what each adds.
#include "app/autoplay/per_step_driver.h"

namespace ws {

class CarveLevelDriver : public PerStepDriver {
public:
    CarveLevelDriver();
};

}  // namespace ws
