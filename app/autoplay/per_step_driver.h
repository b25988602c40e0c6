#pragma once
// The bot on a level of several steps, each with its own driver: the one for the step the level is
// in (by the step's name) drives it; the report gathers what each adds.
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_driver.h"

namespace ws {

class PerStepDriver : public AutoplayDriver {
public:
    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return current_ && current_->Busy(); }
    bool Drive(World& world, LevelHandler& handler) override;
    bool StepClosing() const override { return current_ && current_->StepClosing(); }
    // The first of the drivers, in the order they were added, that cannot go on.
    std::string Stopped() const override;
    void Report(nlohmann::json& entry) const override;

protected:
    // `driver` works the step named `stepName`; a step with no driver is left to its DONE.
    void Add(std::string stepName, std::unique_ptr<AutoplayDriver> driver);

private:
    struct ForStep {
        std::string stepName;
        std::unique_ptr<AutoplayDriver> driver;
    };
    std::vector<ForStep> drivers_;
    AutoplayDriver* current_ = nullptr;
};

}  // namespace ws
