// The lathe bot's cut on the real cut step: the real chisel, driven through touches only, against
// every shipped target, scored as the evaluation scores it.
#include "app/autoplay/lathe_cut_driver.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "tests/woodturning/level/lathe_level_fixture.h"
#include "woodturning/evaluate/woodturning_accuracy.h"
#include "woodturning/evaluate/woodturning_evaluate_step.h"
#include "woodturning/lathe/wood_shape_controller.h"

namespace ws {
namespace {

// Steps the driver inside the frame, as the game's bot does: made before the level, it updates
// before the chisel, which takes the touches queued here only on the next frame.
struct DriverHost : Component {
    LatheCutDriver* driver = nullptr;
    float dt = 0;
    bool done = false;
    void Update() override {
        if (!done && (driver->active() || driver->Begin(world()))) done = driver->Step(world(), dt);
    }
};

struct LatheCutDriverTest : LatheLevelFixture {
    LatheCutDriver driver;
    DriverHost& host = world.CreateGameObject("Bot").AddComponent<DriverHost>();

    void StartWith(int target) {
        Start(1, Patterns().GetPatternPrefabAtIndex(target));
        driver = {};
        host.driver = &driver;
        host.done = false;
    }
    void Leave() {
        handler->ClearLevel();
        world.Destroy(handler->gameObject());
        Frame();
    }

    // Runs the bot's cut at `dt` a frame for at most `seconds`; true once it says it is done.
    bool Cut(float dt, float seconds) {
        host.dt = dt;
        for (float t = 0; t < seconds && !host.done; t += dt) Frame(dt);
        return host.done;
    }

    float Score() {
        Random random(1);
        return CalculateWoodturningAccuracy(*handler->woodShapeController, handler->target(),
                                            &handler->stepEvaluate->curve, &random)
            .accuracy;
    }
};

// Frames of 1/20 s keep this quick; the sub-stepped path plays the same at any frame length.
TEST_F(LatheCutDriverTest, EveryShippedTargetIsTurnedToAGoodScore) {
    for (int i = 0; i < Patterns().count(); ++i) {
        StartWith(i);
        SCOPED_TRACE(handler->target()->name);
        ASSERT_TRUE(Cut(0.05f, 120));
        EXPECT_EQ(driver.stopped(), "");
        EXPECT_GE(Score(), 85);
        // Both ends beyond the target flew off: the wood ends within the chisel's width of it.
        const std::vector<Vector2>& edge = handler->woodShapeController->Edge();
        const auto& outline = handler->target()->points;
        EXPECT_GT(edge.front().x, outline.front().x - 0.4f);
        EXPECT_LT(edge.back().x, outline.back().x + 0.4f);
        Leave();
    }
}

TEST_F(LatheCutDriverTest, LongFramesStillFinishTheCut) {
    // A slow device's frames: the finger travels a few waypoints' worth of path in each.
    StartWith(3);
    ASSERT_TRUE(Cut(0.1f, 120)) << "pass " << driver.pass();
    EXPECT_EQ(driver.stopped(), "");
    EXPECT_GE(Score(), 85);
}

TEST_F(LatheCutDriverTest, AChiselThatCannotBeReachedStopsTheBotWithAReason) {
    StartWith(0);
    // A panel over the whole screen: the finger finds nowhere to land.
    MakeBlocker(MakeCanvas(100).transform());
    ASSERT_TRUE(Cut(0.1f, 2 * LatheCutDriver::kStallSeconds));
    EXPECT_NE(driver.stopped().find("got no nearer"), std::string::npos) << driver.stopped();
}

}  // namespace
}  // namespace ws
