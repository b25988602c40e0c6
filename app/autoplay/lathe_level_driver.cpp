/*
 * Splits the lathe level in two: the step named stepCut is worked by cut_, and every other step
 * goes to a finishing driver made when first needed. Drive() returns true when the step may be
 * closed, and the cut's result is kept for the report.
 */
#include "app/autoplay/lathe_level_driver.h"

#include "core/level/level_handler.h"
#include "core/level/step_base.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/world.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {

void LatheLevelDriver::OnLevelStarted(LevelHandler& handler) {
    if (auto* lathe = dynamic_cast<WoodturningLevelHandler*>(&handler))
        if (lathe->target()) target_ = lathe->target()->name;
}

bool LatheLevelDriver::Drive(World& world, LevelHandler& handler) {
    StepBase* step = handler.currentStep();
    if (!step) return true;
    if (step->gameObject().name() != "stepCut") {
        auto* lathe = dynamic_cast<WoodturningLevelHandler*>(&handler);
        if (!lathe) return true;
        if (!finish_) finish_ = std::make_unique<LatheFinishDriver>(world);
        return finish_->Drive(world, *lathe);
    }
    // The cut driver isn't stepped again after its end; a cut that stopped with a reason keeps
    // answering false.
    if (cutDone_) return cut_.stopped().empty();
    if (!cut_.active() && !cut_.Begin(world)) return false;  // the chisel isn't up yet
    if (cut_.Step(world, world.time().unscaledDeltaTime)) {
        // Set for a failed end too, since Step() returns true for both; stopped() tells them
        // apart. It also makes Busy() let go of the cut.
        cutDone_ = true;
        if (!cut_.stopped().empty()) return false;  // the bot stops the run with the reason
        auto* lathe = dynamic_cast<WoodturningLevelHandler*>(&handler);
        std::string how = "Autoplay: the cut is done after " + std::to_string(cut_.pass()) + " passes";
        if (lathe && lathe->piece() && lathe->target()) {
            // Measured once, as the cut ends and before the finishing steps begin.
            cutGap_ = MeasureProfileGap(lathe->piece()->Edge(), lathe->target()->points);
            how += ", off the target by " + std::to_string(cutGap_->mean) + " on average";
        }
        Log::Info(how);
    }
    return cutDone_;
}

void LatheLevelDriver::Report(nlohmann::json& entry) const {
    // Values that were never obtained are left out of the entry rather than written as zero.
    if (!target_.empty()) entry["target"] = target_;
    if (cutGap_) entry["cutGap"] = {{"mean", cutGap_->mean}, {"max", cutGap_->max}};
    if (finish_) finish_->Report(entry);
}

}  // namespace ws
