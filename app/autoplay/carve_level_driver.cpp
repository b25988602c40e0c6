#include "app/autoplay/carve_level_driver.h"

#include "core/level/level_handler.h"
#include "core/level/step_base.h"
#include "engine/game_object.h"

namespace ws {

void CarveLevelDriver::OnLevelStarted(LevelHandler& handler) {
    for (AutoplayDriver* driver : {static_cast<AutoplayDriver*>(&clean_), static_cast<AutoplayDriver*>(&cut_),
                                   static_cast<AutoplayDriver*>(&spray_)})
        driver->OnLevelStarted(handler);
}

bool CarveLevelDriver::Drive(World& world, LevelHandler& handler) {
    const StepBase* step = handler.currentStep();
    if (!step) return true;
    const std::string& name = step->gameObject().name();
    if (name == "stepClean")
        current_ = &clean_;
    else if (name == "stepCut")
        current_ = &cut_;
    else if (name == "stepSpray")
        current_ = &spray_;
    else
        return true;
    return current_->Drive(world, handler);
}

std::string CarveLevelDriver::Stopped() const {
    for (const AutoplayDriver* driver : {static_cast<const AutoplayDriver*>(&clean_),
                                         static_cast<const AutoplayDriver*>(&cut_),
                                         static_cast<const AutoplayDriver*>(&spray_)})
        if (std::string why = driver->Stopped(); !why.empty()) return why;
    return {};
}

void CarveLevelDriver::Report(nlohmann::json& entry) const {
    clean_.Report(entry);
    cut_.Report(entry);
    spray_.Report(entry);
}

}  // namespace ws
