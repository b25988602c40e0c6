/*
 * Registers one driver per step name, each handed to the base class as a unique pointer.
 */
#include "app/autoplay/laser_level_driver.h"

#include "app/autoplay/laser_cut_driver.h"
#include "app/autoplay/laser_spray_driver.h"

namespace ws {

LaserLevelDriver::LaserLevelDriver() {
    Add("stepCut", std::make_unique<LaserCutDriver>());
    Add("stepSpray", std::make_unique<LaserSprayDriver>());
}

}  // namespace ws
