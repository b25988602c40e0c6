#include "app/autoplay/laser_level_driver.h"

#include "core/level/level_handler.h"
#include "core/level/step_base.h"
#include "engine/game_object.h"

namespace ws {

void LaserLevelDriver::OnLevelStarted(LevelHandler& handler) {
    current_ = nullptr;
    cut_.OnLevelStarted(handler);
    spray_.OnLevelStarted(handler);
}

bool LaserLevelDriver::Drive(World& world, LevelHandler& handler) {
    const StepBase* step = handler.currentStep();
    if (!step) return true;
    const std::string& name = step->gameObject().name();
    if (name == "stepCut")
        current_ = &cut_;
    else if (name == "stepSpray")
        current_ = &spray_;
    else
        return true;
    return current_->Drive(world, handler);
}

std::string LaserLevelDriver::Stopped() const {
    if (std::string why = cut_.Stopped(); !why.empty()) return why;
    return spray_.Stopped();
}

void LaserLevelDriver::Report(nlohmann::json& entry) const {
    cut_.Report(entry);
    spray_.Report(entry);
}

}  // namespace ws
