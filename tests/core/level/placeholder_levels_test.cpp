// The stand-in levels of the board modes played to the end the way a player would: tapping DONE on
// every step and NEXT on the result (the board modes' completion screen leaves through the
// handler's NextLevel), with the handler wired as the game flow wires it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "carving/clean/wood_carve_clean_step.h"
#include "carving/cut/wood_carve_cut_step.h"
#include "carving/evaluate/wood_carve_evaluate_step.h"
#include "carving/spray/wood_carve_spray_step.h"
#include "carving/wood_carve_level_handler.h"
#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "laser/evaluate/wood_laser_evaluate_step.h"
#include "laser/spray/wood_laser_spray_step.h"
#include "laser/wood_laser_cut_step.h"
#include "laser/wood_laser_level_handler.h"
#include "screens/placeholder_step.h"
#include "screens/ui_kit.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

using Journal = std::vector<std::string>;

struct PlaceholderLevelsTest : UIFixture {
    Journal journal;

    // The one button on screen; null when there is none or more than one.
    Button* VisibleButton() {
        Button* found = nullptr;
        for (Button* b : world.FindObjectsOfType<Button>()) {
            if (found) return nullptr;
            found = b;
        }
        return found;
    }

    // Taps the only visible button; returns its caption.
    // At a player's pace: a step's buttons take taps once its screen has been up for a moment.
    std::string TapVisibleButton() {
        for (double t = 0; t < UIKit::kStepButtonGuardSeconds + 0.05; t += 1.0 / 60) Frame();
        Button* button = VisibleButton();
        if (!button) return "";
        std::string caption = UIKit::ButtonCaption(*button)->text;
        auto corners = RectTransform::Of(button->gameObject()).GetWorldCorners();
        Tap(Vector2((corners[0] + corners[2]) * 0.5f));
        return caption;
    }

    // The game flow's order: callbacks that matter before Initiate, the rest after StartLevel.
    template <class Handler>
    void Wire(Handler& h, const std::function<void()>& setLevelData) {
        h.SetUICamera(nullptr);
        h.OnEvaluate = [this] { journal.push_back("OnEvaluate"); };
        h.Initiate();
        setLevelData();
        h.StartLevel();
        WireAfterStart(h);
    }
    void WireAfterStart(LevelHandler& h) {
        LevelHandler* handler = &h;
        h.OnNextLevel = [this, handler] {
            journal.push_back("OnNextLevel");
            handler->ClearLevel();
            world.Destroy(handler->gameObject());
        };
        h.OnStepBeginAction = [this](LevelHandler&, StepBase& s) {
            journal.push_back("Begin " + s.gameObject().name());
        };
        h.OnStepEndAction = [this](LevelHandler&, StepBase& s) {
            journal.push_back("End " + s.gameObject().name());
        };
    }

    // The laser's cut is a real step: it is finished as its DONE does, and takes a second to leave.
    // The laser's cut finished as its DONE would; a level with no masks is sprayed once the
    // camera has turned.
    void FinishLaserCutAndSpray(WoodLaserLevelHandler& h) {
        Frame();
        h.stepCut->OnFinish();
        for (int i = 0; i < 70; ++i) Frame();
        for (int i = 0; i < 60 && !h.stepSpray->isCompleted; ++i) Frame();
    }

    // The carving's steps are real: the clean is finished as its DONE would (the sander takes a
    // second to leave), the cut as its hidden DONE would, and its closing takes 3 s; the spray has
    // no DONE: once its colours are on, its paper is pulled far enough to peel by itself, and peels.
    void FinishCarveCutAndSpray(WoodCarveLevelHandler& h) {
        Frame();
        h.stepClean->End();
        for (int i = 0; i < 70; ++i) Frame();
        Frame();  // the cut begins
        h.stepCut->OnFinish();
        for (int i = 0; i < 3 * 60 + 10; ++i) Frame();
        for (int i = 0; i < 6 * 60 && !h.stepSpray->isCurlIn; ++i) Frame();
        h.stepSpray->Pull(WoodCarveSprayStep::kDiagonal * 40.0f);
        for (int i = 0; i < 3 * 60 && !h.stepSpray->isCompleted; ++i) Frame();
    }

    // Taps through the level; returns the captions tapped.
    std::vector<std::string> PlayToTheEnd() {
        std::vector<std::string> tapped;
        for (int guard = 0; guard < 12; ++guard) {
            Frame();
            std::string caption = TapVisibleButton();
            if (caption.empty()) break;
            tapped.push_back(caption);
            if (caption == "NEXT") break;
        }
        Frame();
        return tapped;
    }
};

struct BoardCase {
    const char* name;
    Template (*make)();
    Journal expected;
};

TEST_F(PlaceholderLevelsTest, CarvingAndLaserJudgeWhenTheEvaluationBegins) {
    const BoardCase cases[] = {
        {"WoodCarveLevelHandler",
         MakeWoodCarveLevelHandlerTemplate,
         {"End stepClean", "Begin stepCut", "End stepCut", "Begin stepSpray", "End stepSpray",
          "Begin stepEvaluate", "OnEvaluate", "OnNextLevel"}},
        {"WoodLaserLevelHandler",
         MakeWoodLaserLevelHandlerTemplate,
         {"End stepCut", "Begin stepSpray", "End stepSpray", "Begin stepEvaluate", "OnEvaluate",
          "OnNextLevel"}},
    };
    auto level = std::make_shared<LevelProperty>();
    level->name = "heart";
    for (const BoardCase& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject& go = world.Instantiate(c.make());
        auto* carve = go.GetComponent<WoodCarveLevelHandler>();
        auto* laser = go.GetComponent<WoodLaserLevelHandler>();
        ASSERT_TRUE(carve || laser);
        PieceShowStep* evaluate = nullptr;
        if (carve) {
            Wire(*carve, [&] {
                carve->levelProperty = level;
                carve->maxReward = 300;
            });
            evaluate = carve->stepEvaluate;
            FinishCarveCutAndSpray(*carve);
        } else {
            Wire(*laser, [&] {
                laser->levelProperty = level;
                laser->maxReward = 300;
            });
            evaluate = laser->stepEvaluate;
            FinishLaserCutAndSpray(*laser);
        }
        EXPECT_FLOAT_EQ(evaluate->rewardMultiplier, 3.0f);
        Frame();
        PlayToTheEnd();
        // What the completion screen's continue does.
        (carve ? static_cast<LevelHandler*>(carve) : laser)->NextLevel(0);
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(world.Find(c.name), nullptr);
    }
}

// The game flow never starts a mode whose levels didn't load, so a level without its data is a
// wiring fault: a debug build stops, a release build plays the steps without it.
TEST_F(PlaceholderLevelsTest, ALevelStartedWithoutItsDataIsAWiringFault) {
    auto& h = *world.Instantiate(MakeWoodLaserLevelHandlerTemplate()).GetComponent<WoodLaserLevelHandler>();
    EXPECT_DEBUG_DEATH(Wire(h, [&] { h.maxReward = 300; }), "starts without its levelProperty");
#ifdef NDEBUG
    FinishLaserCutAndSpray(h);
    EXPECT_TRUE(PlayToTheEnd().empty()) << "no stand-in step is left to tap through";
    h.NextLevel(0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnNextLevel"), 1);
#endif
}

TEST_F(PlaceholderLevelsTest, NextTappedTwiceLeavesTheLevelOnce) {
    auto& h = *world.Instantiate(MakeWoodLaserLevelHandlerTemplate()).GetComponent<WoodLaserLevelHandler>();
    auto level = std::make_shared<LevelProperty>();
    Wire(h, [&] {
        h.levelProperty = level;
        h.maxReward = 300;
    });
    FinishLaserCutAndSpray(h);
    PlayToTheEnd();
    h.NextLevel(0);
    h.NextLevel(0);  // a repeated callback in the same frame
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnNextLevel"), 1);
}

}  // namespace
}  // namespace ws
