#pragma once
// The bot on a carving level: each step has its own driver (the sanding, the carving machine, the
// stencil spray), picked by the step the level is in; the report gathers what each adds.
#include <string>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/carve_clean_driver.h"
#include "app/autoplay/carve_cut_driver.h"
#include "app/autoplay/carve_spray_driver.h"

namespace ws {

class CarveLevelDriver : public AutoplayDriver {
public:
    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return current_ && current_->Busy(); }
    bool Drive(World& world, LevelHandler& handler) override;
    bool StepClosing() const override { return current_ && current_->StepClosing(); }
    std::string Stopped() const override;
    void Report(nlohmann::json& entry) const override;

private:
    CarveCleanDriver clean_;
    CarveCutDriver cut_;
    CarveSprayDriver spray_;
    AutoplayDriver* current_ = nullptr;
};

}  // namespace ws
