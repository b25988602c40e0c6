/*
 * Hands each carving step's name its own driver, made afresh with this object, so no state carries
 * over between levels.
 */
#include "app/autoplay/carve_level_driver.h"

#include "app/autoplay/carve_clean_driver.h"
#include "app/autoplay/carve_cut_driver.h"
#include "app/autoplay/carve_spray_driver.h"

namespace ws {

CarveLevelDriver::CarveLevelDriver() {
    Add("stepClean", std::make_unique<CarveCleanDriver>());
    Add("stepCut", std::make_unique<CarveCutDriver>());
    Add("stepSpray", std::make_unique<CarveSprayDriver>());
}

}  // namespace ws
