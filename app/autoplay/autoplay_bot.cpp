#include "app/autoplay/autoplay_bot.h"

#include "app/flow/game_flow.h"
#include "app/flow/game_mode.h"
#include "core/level/level_handler.h"
#include "core/level/step_base.h"
#include "core/profile/user_data.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "screens/level_completed/level_completed_ui_view.h"
#include "screens/loading_view.h"

namespace ws {

void AutoplayBot::Awake() {
    ownTapper_ = std::make_unique<UITapper>(world());
    tapper_ = ownTapper_.get();
    if (report) (*report)["levels"] = nlohmann::json::array();
    if (!gameFlow) {
        GiveUp("there is no game flow in the scene");
        return;
    }
    mode_ = gameFlow->FindMode(mode);
    if (!mode_) {
        GiveUp("unknown mode '" + mode + "'");
        return;
    }
    if (!shop.empty()) {
        shop_ = std::make_unique<ShopDriver>(shop, *gameFlow);
        if (screenshot && !stepShots.empty())
            shop_->photograph = [this](const std::string& name) { screenshot(stepShots + "/0_" + name + ".png"); };
    }
    if (mode_->ownScene) {
        ownScene_ = true;
        sceneName_ = mode_->sceneName;
        sceneButton_ = mode_->buttonName;
        makeDriver_ = mode_->autoplayDriver;
        world().DontDestroyOnLoad(gameObject());
        Log::Info("Autoplay: " + std::to_string(levels) + " " + mode + " level(s) in its own scene");
        return;
    }
    gameFlow->onLevelStarted = [this](LevelHandler& handler) { OnLevelStarted(handler); };
    gameFlow->onLevelCleared = [this] { OnLevelCleared(); };
    Log::Info("Autoplay: " + std::to_string(levels) + " " + mode + " level(s)");
}

void AutoplayBot::Update() {
    if (!coinsAtStart_ && UserData::current) coinsAtStart_ = UserData::current->money();
    tapper_->Update();
    if (done_ || tapper_->busy()) return;
    if (ownScene_) return InOwnScene();
    // A drag (the lathe's chisel) goes on every frame until it is done.
    if (inLevel_ && driver_ && driver_->Busy()) {
        if (LevelHandler* handler = gameFlow->liveHandler()) driver_->Drive(world(), *handler);
        if (const std::string why = driver_->Stopped(); !why.empty()) GiveUp(why);
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    // What a player clears out of the way first: a test ad once it may be closed (a rewarded one
    // only after it has paid), an opened banner, the rating popup.
    if (TapFirst({"Button Close Ad", "Button Collapse Banner", "Button Later"})) return;
    if (bool tapped = false; !inLevel_ && dailyBonus_.Drive(*tapper_, gameFlow->dailyBonusView, tapped)) {
        if (tapped) wait_ = kSettleFrames;
        return;
    }
    if (inLevel_)
        InLevel();
    else
        AtMenu();
}

void AutoplayBot::InOwnScene() {
    // The menu and its flow go once the scene has loaded.
    if (world().activeScene() == sceneName_) gameFlow = nullptr, mode_ = nullptr;
    if (gameFlow) {
        if (wait_ > 0) return void(--wait_);
        if (gameFlow->loadingView && gameFlow->loadingView->IsShowing()) return;
        if (TapFirst({"Button Close Ad", "Button Collapse Banner", "Button Later"})) return;
        if (menuTaps_ >= kMaxMenuTaps) return GiveUp("the " + mode + " scene did not open after " +
                                                      std::to_string(menuTaps_) + " taps");
        if (TapFirst({sceneButton_})) ++menuTaps_;
        return;
    }
    LevelHandler* handler = world().FindObjectOfType<LevelHandler>();
    if (!handler || handler->levelFinished()) return;
    if (handler != sceneHandler_) {
        sceneHandler_ = handler;
        OnLevelStarted(*handler);
    }
    if (wait_ > 0 && !(driver_ && driver_->Busy())) return void(--wait_);
    const bool finished = !driver_ || driver_->Drive(world(), *handler);
    if (driver_ && !driver_->Stopped().empty()) return GiveUp(driver_->Stopped());
    if (StepBase* step = handler->currentStep(); step && finished) Photograph(*step);
    if (finished) TapFirst({"Button Next Board"});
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
    if (shop_ && !shop_->done()) {
        if (shop_->Step(*tapper_)) wait_ = kSettleFrames;
        if (shop_->done() && report) (*report)["shop"] = shop_->Report();
        return;
    }
    const UserData& profile = *UserData::current;
    const bool locked = mode_->unlocked && !(profile.*mode_->unlocked);
    if (mode_->unlock == ModeUnlock::DayOfPlay && locked)
        return GiveUp(mode + " unlocks on day " + std::to_string(mode_->unlockDay) +
                      " of play (this is day " + std::to_string(profile.dayActive) + ")");
    // The first common card once the offers are up; otherwise the mode's own button.
    if (mode_->playsOffers && TapFirst({"Button Offer 0"})) return;
    if (menuTaps_ >= kMaxMenuTaps) {
        if (mode_->unlock == ModeUnlock::Coins && locked)
            return GiveUp(mode + " is locked: " + std::to_string(profile.money()) + " coins of " +
                          std::to_string(mode_->price) + " and no rewarded ad to try it");
        return GiveUp("no " + mode + " level started after " + std::to_string(menuTaps_) + " taps");
    }
    if (TapFirst({mode_->buttonName})) ++menuTaps_;
}

void AutoplayBot::InLevel() {
    LevelHandler* handler = gameFlow->liveHandler();
    const bool mayTapDone = !driver_ || !handler || driver_->Drive(world(), *handler);
    if (!mayTapDone) {
        if (const std::string why = driver_->Stopped(); !why.empty()) {
            GiveUp(why);
            return;
        }
    }
    // The finished step as the player leaves it, before DONE; a step that closes by itself (the
    // carving cut) as its work ends, since once it has closed the next step is on screen.
    StepBase* step = handler ? handler->currentStep() : nullptr;
    if (step && (mayTapDone || driver_->StepClosing())) Photograph(*step);
    if (!mayTapDone) return;
    // Every step the driver leaves ends on DONE, the level on the completion screen's continue
    // (or a stand-in's NEXT).
    TapFirst({"Button Done", "Go Next", "Button Next"});
}

void AutoplayBot::OnLevelStarted(LevelHandler& handler) {
    inLevel_ = true;
    menuTaps_ = 0;
    steps_.clear();
    skins_ = ShopDriver::Skins(*UserData::current);
    const auto& makeDriver = ownScene_ ? makeDriver_ : mode_->autoplayDriver;
    driver_ = makeDriver ? makeDriver() : nullptr;
    if (driver_) driver_->OnLevelStarted(handler);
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
        // No flow reports a scene's level cleared; leaving it is the clear.
        if (ownScene_) OnLevelCleared();
    };
}

void AutoplayBot::Photograph(const StepBase& step) {
    if (!screenshot || stepShots.empty() || photographed_ == step.gameObject().name()) return;
    photographed_ = step.gameObject().name();
    screenshot(stepShots + "/" + std::to_string(played_ + 1) + "_" + photographed_ + ".png");
}

void AutoplayBot::OnLevelCleared() {
    inLevel_ = false;
    ++played_;
    if (report) {
        nlohmann::json entry = {{"mode", mode}, {"steps", steps_}, {"skins", skins_}};
        if (driver_) driver_->Report(entry);
        // What the completion screen showed and paid.
        if (const LevelCompletedUIView* view = gameFlow ? gameFlow->levelCompletedUIView : nullptr) {
            entry["accuracy"] = view->accuracy;
            entry["reward"] = view->reward;
        }
        (*report)["levels"].push_back(entry);
    }
    Log::Info("Autoplay: " + mode + " level " + std::to_string(played_) + " cleared");
    if (played_ >= levels) {
        done_ = true;
        if (report && UserData::current)
            (*report)["coins"] = {{"start", coinsAtStart_.value_or(0)}, {"end", UserData::current->money()}};
        if (report) dailyBonus_.Report(*report);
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
