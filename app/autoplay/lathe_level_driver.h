#pragma once
// The bot on the lathe: in the cut step it turns the log towards the target with the chisel (one
// finger, through the input) before DONE may be tapped, and it reports the target and how far the
// cut ended from it ("target", "cutGap": {"mean", "max"} in log units).
#include <optional>
#include <string>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/lathe_cut_driver.h"
#include "app/autoplay/profile_gap.h"

namespace ws {

class LatheLevelDriver : public AutoplayDriver {
public:
    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return cut_.active() && !cutDone_; }
    bool Drive(World& world, LevelHandler& handler) override;
    void Report(nlohmann::json& entry) const override;

private:
    LatheCutDriver cut_;
    bool cutDone_ = false;
    std::optional<ProfileGap> cutGap_;  // measured when the cut is done
    std::string target_;
};

}  // namespace ws
