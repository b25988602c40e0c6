#pragma once
// The bot on a laser level: the cut's driver while the laser cuts, the spray's while the masks are
// sprayed, picked by the step the level is in; the report gathers what each adds.
#include <string>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/laser_cut_driver.h"
#include "app/autoplay/laser_spray_driver.h"

namespace ws {

class LaserLevelDriver : public AutoplayDriver {
public:
    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return current_ && current_->Busy(); }
    bool Drive(World& world, LevelHandler& handler) override;
    bool StepClosing() const override { return current_ && current_->StepClosing(); }
    std::string Stopped() const override;
    void Report(nlohmann::json& entry) const override;

private:
    LaserCutDriver cut_;
    LaserSprayDriver spray_;
    AutoplayDriver* current_ = nullptr;
};

}  // namespace ws
