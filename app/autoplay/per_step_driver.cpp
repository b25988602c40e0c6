/*
 * Hands each call to the driver registered for the current step's name, while level starts, stop
 * reasons and reports go through all the drivers.
 */
#include "app/autoplay/per_step_driver.h"

#include "core/level/level_handler.h"
#include "core/level/step_base.h"
#include "engine/game_object.h"

namespace ws {

void PerStepDriver::Add(std::string stepName, std::unique_ptr<AutoplayDriver> driver) {
    drivers_.push_back({std::move(stepName), std::move(driver)});
}

void PerStepDriver::OnLevelStarted(LevelHandler& handler) {
    // Otherwise Busy() would go on asking the last level's driver.
    current_ = nullptr;
    for (const ForStep& d : drivers_) d.driver->OnLevelStarted(handler);
}

bool PerStepDriver::Drive(World& world, LevelHandler& handler) {
    const StepBase* step = handler.currentStep();
    if (!step) return true;
    const std::string& name = step->gameObject().name();
    for (const ForStep& d : drivers_)
        if (d.stepName == name) {
            // Set before driving, so that Busy() and StepClosing() ask the driver at work.
            // drivers_ owns it, and the pointer stays good if the vector grows.
            current_ = d.driver.get();
            return current_->Drive(world, handler);
        }
    return true;
}

std::string PerStepDriver::Stopped() const {
    for (const ForStep& d : drivers_)
        if (std::string why = d.driver->Stopped(); !why.empty()) return why;
    return {};
}

void PerStepDriver::Report(nlohmann::json& entry) const {
    for (const ForStep& d : drivers_) d.driver->Report(entry);
}

}  // namespace ws
