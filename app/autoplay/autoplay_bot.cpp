#include "app/autoplay/autoplay_bot.h"

#include "app/flow/game_flow.h"
#include "core/level/level_handler.h"
#include "core/level/step_base.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "screens/loading_view.h"
#include "woodturning/profile/wood_shape_controller.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {

std::string AutoplayBot::ModeButtonName(const std::string& mode) {
    if (mode == "woodturning") return "Button Woodturning";
    if (mode == "laser") return "Button Laser";
    if (mode == "carving") return "Button Carving";
    return "";
}

void AutoplayBot::Awake() {
    ownTapper_ = std::make_unique<UITapper>(world());
    tapper_ = ownTapper_.get();
    if (report) (*report)["levels"] = nlohmann::json::array();
    if (!gameFlow) {
        GiveUp("there is no game flow in the scene");
        return;
    }
    if (ModeButtonName(mode).empty()) {
        GiveUp("unknown mode '" + mode + "'");
        return;
    }
    gameFlow->onLevelStarted = [this](LevelHandler& handler) { OnLevelStarted(handler); };
    gameFlow->onLevelCleared = [this] { OnLevelCleared(); };
    Log::Info("Autoplay: " + std::to_string(levels) + " " + mode + " level(s)");
}

void AutoplayBot::Update() {
    tapper_->Update();
    if (done_ || tapper_->busy()) return;
    // A drag on the lathe goes on every frame until its passes are done.
    if (inLevel_ && cutDriver_.active() && !cutDone_) {
        CutOnTheLathe();
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // What a player clears out of the way first: a test ad once it may be closed (a rewarded one
    // only after it has paid), an opened banner, the rating popup.
    if (TapFirst({"Button Close Ad", "Button Collapse Banner", "Button Later"})) return;
    if (inLevel_)
        InLevel();
    else
        AtMenu();
}

bool AutoplayBot::TapFirst(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (tapper_->Tap(name)) {
            wait_ = kSettleFrames;
            return true;
        }
    return false;
}

void AutoplayBot::AtMenu() {
    if (gameFlow->levelInProgress()) return;  // the fade runs; the level starts in a moment
    if (gameFlow->loadingView && gameFlow->loadingView->IsShowing()) return;
    const UserData& profile = *UserData::current;
    if (mode == "carving" && !profile.woodCarveUnlocked)
        return GiveUp("carving unlocks on day 3 of play (this is day " + std::to_string(profile.dayActive) +
                      ")");
    // The first common card once the offers are up; otherwise the mode's own button.
    if (mode == "woodturning" && TapFirst({"Button Offer 0"})) return;
    if (menuTaps_ >= kMaxMenuTaps) {
        if (mode == "laser" && !profile.woodLaserUnlocked)
            return GiveUp("laser is locked: " + std::to_string(profile.money) +
                          " coins of 2000 and no rewarded ad to try it");
        return GiveUp("no " + mode + " level started after " + std::to_string(menuTaps_) + " taps");
    }
    if (TapFirst({ModeButtonName(mode)})) ++menuTaps_;
}

void AutoplayBot::InLevel() {
    if (mode == "woodturning" && !CutOnTheLathe()) return;
    // Every step but the cut ends on DONE for now, the evaluation on NEXT.
    TapFirst({"Button Done", "Button Next"});
}

bool AutoplayBot::CutOnTheLathe() {
    LevelHandler* handler = gameFlow->liveHandler();
    StepBase* step = handler ? handler->currentStep() : nullptr;
    if (cutDone_ || !step || step->gameObject().name() != "stepCut") return true;
    if (!cutDriver_.active() && !cutDriver_.Begin(world())) return false;  // the chisel isn't up yet
    if (cutDriver_.Step(world(), world().time().unscaledDeltaTime)) {
        cutDone_ = true;
        auto* lathe = dynamic_cast<WoodturningLevelHandler*>(handler);
        std::string how = "Autoplay: the cut is done after " + std::to_string(cutDriver_.pass()) + " passes";
        if (lathe && lathe->woodShapeController && lathe->indicatedPattern) {
            cutGap_ = MeasureProfileGap(lathe->woodShapeController->Edge(), lathe->indicatedPattern->points);
            how += ", off the target by " + std::to_string(cutGap_->mean) + " on average";
        }
        Log::Info(how);
    }
    return cutDone_;
}

void AutoplayBot::OnLevelStarted(LevelHandler& handler) {
    inLevel_ = true;
    menuTaps_ = 0;
    steps_.clear();
    cutDriver_ = {};
    cutDone_ = false;
    cutGap_.reset();
    target_.clear();
    if (auto* lathe = dynamic_cast<WoodturningLevelHandler*>(&handler))
        if (lathe->indicatedPattern) target_ = lathe->indicatedPattern->name;
    auto flowsOwn = handler.OnStepEndAction;
    handler.OnStepEndAction = [this, flowsOwn](LevelHandler& h, StepBase& step) {
        steps_.push_back(step.gameObject().name());
        if (flowsOwn) flowsOwn(h, step);
    };
    // The evaluation is left through NEXT rather than found complete by the loop: it counts as
    // completed when the level is left from it.
    auto clear = handler.OnNextLevel;
    handler.OnNextLevel = [this, &handler, clear] {
        if (StepBase* step = handler.currentStep()) steps_.push_back(step->gameObject().name());
        if (clear) clear();
    };
}

void AutoplayBot::OnLevelCleared() {
    inLevel_ = false;
    ++played_;
    if (report) {
        nlohmann::json entry = {{"mode", mode}, {"steps", steps_}};
        if (!target_.empty()) entry["target"] = target_;
        if (cutGap_) entry["cutGap"] = {{"mean", cutGap_->mean}, {"max", cutGap_->max}};
        (*report)["levels"].push_back(entry);
    }
    Log::Info("Autoplay: " + mode + " level " + std::to_string(played_) + " cleared");
    if (played_ >= levels) {
        done_ = true;
        if (quit) quit();
    }
    wait_ = kSettleFrames;
}

void AutoplayBot::GiveUp(const std::string& why) {
    Log::Warning("Autoplay stops: " + why);
    done_ = true;
    if (report) (*report)["stopped"] = why;
    if (quit) quit();
}

}  // namespace ws
