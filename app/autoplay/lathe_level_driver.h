#pragma once
// The bot on the lathe: in the cut step it turns the log towards the target with the chisel (one
// finger, through the input) before DONE may be tapped, then sands, sprays, patterns and decorates
// the piece (lathe_finish_driver.h). It reports the target and how far the cut ended from it
// ("target", "cutGap": {"mean", "max"} in log units), and what the finish made of the piece.
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/lathe_cut_driver.h"
#include "app/autoplay/lathe_finish_driver.h"
#include "app/autoplay/profile_gap.h"

namespace ws {

class LatheLevelDriver : public AutoplayDriver {
public:
    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return (cut_.active() && !cutDone_) || (finish_ && finish_->Busy()); }
    bool Drive(World& world, LevelHandler& handler) override;
    std::string Stopped() const override { return cut_.stopped(); }
    void Report(nlohmann::json& entry) const override;

private:
    LatheCutDriver cut_;
    bool cutDone_ = false;
    std::optional<ProfileGap> cutGap_;  // measured when the cut is done
    std::string target_;
    std::unique_ptr<LatheFinishDriver> finish_;
};

}  // namespace ws
