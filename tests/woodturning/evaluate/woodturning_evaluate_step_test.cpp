/*
 * Drives the evaluation step through a level's life on a manual clock and checks what it presents
 * and what it hands to the completion screen. The fixture replaces the screen with callbacks that
 * record requests and count calls, so no real screen is needed. Begin scores the log's outline
 * against the pattern and starts the presentation; the frames that Run ticks then carry it to the
 * opening of the screen. End and ClearLevel finish the level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/level/pattern_collection.h"
#include "engine/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/transform.h"
#include "engine/world.h"
#include "screens/level_completed/completion_request.h"
#include "woodturning/evaluate/evaluate_step_template.h"
#include "woodturning/evaluate/woodturning_evaluate_step.h"
#include "woodturning/lathe/wood_shape_controller.h"
#include "woodturning/level/lathe_set.h"

namespace ws {
namespace {

const std::vector<Vector2> kVase = {{-5, 0}, {-5, 4}, {-2, 4}, {0, 2.5f}, {2, 4}, {5, 4}, {5, 0}};

// The evaluation on its own: a log whose collider outline is the target's, under a level root.
struct EvaluateStepTest : ::testing::Test {
    // Declared before the world, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse.
    ManualClock clock;
    World world{&clock};
    GameObject& root = world.CreateGameObject("Level");
    GameObject& log = world.CreateGameObject("Log", &root.transform());
    WoodShapeController& wood = log.AddComponent<WoodShapeController>();
    WoodturningEvaluateStep* step = nullptr;
    std::vector<CompletionRequest> opened;
    int kept = 0, closed = 0;

    void SetUp() override {
        auto pattern = std::make_shared<PatternConstructor>(PatternConstructor{"vase", kVase});
        // The log starts with exactly the target's outline, so a test that leaves it alone scores
        // 100.
        wood.colliderPoints = pattern->EdgeColliderPoints();
        LatheSet set;
        set.wood = &wood;
        step = &MakeEvaluateStep(world, &root.transform(), set);
        step->openCompletion = [this](const CompletionRequest& r) { opened.push_back(r); };
        step->keepProduct = [this] { ++kept; };
        step->closeCompletion = [this] { ++closed; };
        step->Initialize();
        step->patternPrefab = pattern;
        step->rewardMultiplier = 200 / 100.0f;
        step->StartLevel();
    }

    // Frames of 1/60 s for `seconds`, the step updated each frame as its handler does.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 2.1 * 60 landing just under
        // 126 doesn't lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            clock.Advance(1.0 / 60);
            world.Tick();
            if (step) step->OnUpdate(world.time().deltaTime);
        }
    }
};

TEST_F(EvaluateStepTest, OpensTheCompletionScreenOnceAfterThePresentation) {
    Run(0.5f);
    EXPECT_FALSE(step->particleConfetti->isPlaying()) << "confetti before the piece is done";
    step->Begin();
    EXPECT_EQ(step->result().accuracy, 100);
    // The move (0.5 s), the sound's lead (0.2 s) and the confetti's (1.5 s) come first.
    Run(2.1f);
    // The leads add up to 0.5 + 0.2 + 1.5 = 2.2 s, so the screen is still closed at 2.1 s and open
    // by 2.4 s.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(step->particleConfetti->isPlaying());
    Run(0.3f);
    ASSERT_EQ(opened.size(), 1u);
    // Further updates after the opening must not send a second request.
    Run(3);
    EXPECT_EQ(opened.size(), 1u);

    const CompletionRequest& r = opened[0];
    EXPECT_EQ(r.mode, "woodturning");
    EXPECT_EQ(r.accuracy, 100);
    EXPECT_EQ(r.rewardMultiplier, 2);
    EXPECT_EQ(r.accuracyThresholds_1, step->accuracyThresholds_1);
    EXPECT_EQ(r.accuracyThresholds_2, step->accuracyThresholds_2);
    EXPECT_EQ(r.accuracyThresholds_3, step->accuracyThresholds_3);
    EXPECT_LT(r.accuracyThresholds_1, r.accuracyThresholds_2);
    EXPECT_LT(r.accuracyThresholds_2, r.accuracyThresholds_3);
    EXPECT_EQ(r.glowStarWorldPosition,
              step->targetPosition + Vector3(0, WoodturningEvaluateStep::kGlowStarHeight, 0));
    EXPECT_TRUE(r.productKept);
    EXPECT_FALSE(r.claimX3);
    ASSERT_TRUE(r.KeepProduct);
    // The request carries the callback set on the step, so calling it raises the fixture's count.
    r.KeepProduct();
    EXPECT_EQ(kept, 1);
}

TEST_F(EvaluateStepTest, PresentsThePieceInItsPoseBeforeTheScreenOpens) {
    step->Begin();
    EXPECT_TRUE(step->background->activeSelf());
    EXPECT_EQ(step->materialBackground->color().a, 0);
    // Just past the 0.5 s move, so position and fade must have reached their end values.
    Run(0.6f);
    EXPECT_LT(glm::distance(log.transform().position(), step->targetPosition), 1e-4f);
    EXPECT_EQ(step->materialBackground->color().a, 1);
    // Leaning, and spinning about the leaning axis: the axis itself stays put.
    const Vector3 axis = log.transform().right();
    // The x component of the unit axis is the cosine of its angle to world x. The clamp keeps a
    // rounding error above 1 from making acos return NaN.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(axis.x, -1.0f, 1.0f))), 10, 0.1f);
    Run(0.5f);
    EXPECT_LT(glm::distance(log.transform().right(), axis), 1e-3f);

    step->End();
    EXPECT_TRUE(step->isCompleted);
    EXPECT_FALSE(step->background->activeSelf());
    step->ClearLevel();
    EXPECT_EQ(closed, 1);
}

TEST_F(EvaluateStepTest, ALevelLeftDuringThePresentationOpensNoScreen) {
    step->Begin();
    Run(1);
    // The step was made under this root, so the pointer is cleared before Run, which then only
    // ticks the world. One second plus three goes well past the 2.2 s at which the screen would
    // open.
    world.Destroy(root);
    step = nullptr;
    Run(3);
    EXPECT_TRUE(opened.empty());
}

TEST_F(EvaluateStepTest, HandsOverTheAccuracyThatTheScreenPaysOutTruncated) {
    const CompletionRequest r = step->MakeCompletionRequest(73.9f);
    // 73.9 * 2 = 147.8, which truncates to 147; an accuracy rounded to 74 beforehand would give
    // 148.
    EXPECT_EQ(static_cast<int>(r.accuracy * r.rewardMultiplier), 147);
}

TEST_F(EvaluateStepTest, AWorsePieceScoresBelowAPerfectOne) {
    // Replaced before Begin, which does the scoring. The blank keeps radius 4 where the vase
    // narrows to 2.5 between x = -2 and 2, so wood is left on there and nowhere cut too deep.
    wood.colliderPoints = {{-5, 0}, {-5, -4}, {5, -4}, {5, 0}};  // the blank, never turned
    step->Begin();
    EXPECT_LT(step->result().accuracy, 100);
    EXPECT_FALSE(step->result().leftOn.empty());
    EXPECT_TRUE(step->result().cutTooDeep.empty());
}

}  // namespace
}  // namespace ws
