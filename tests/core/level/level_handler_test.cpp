/*
 * Follows a level handler as it takes its steps through a level, using steps that write the calls
 * they get into a shared journal. A test builds a world on a manual clock, calls Initiate() and
 * then StartLevel(), moves time on frame by frame and compares the journal with the calls
 * expected. A step reports that it is done by setting isCompleted, at once or from a timed
 * sequence, and the handler acts on that flag during a tick. Levels with missing steps are tested
 * apart, because they stop a debug build.
 */
#include "core/level/level_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level/step_base.h"
#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace ws {
namespace {

using Journal = std::vector<std::string>;

// Writes every call it gets into the shared journal as "name.Call".
class JournalStep : public StepBase {
public:
    std::string name;
    Journal* journal = nullptr;
    // End() sets the flag only after this many seconds, as a closing animation would.
    float closingSeconds = 0;

    void Initialize() override { Note("Initialize"); }
    void Release() override { Note("Release"); }
    void StartLevel() override {
        isCompleted = false;
        Note("StartLevel");
    }
    void ClearLevel() override { Note("ClearLevel"); }
    void Begin() override { Note("Begin"); }
    // Without a closing time the flag is set inside the call, so the handler can move on in the
    // next tick. Otherwise the call returns with the flag still down and the sequence raises it
    // later.
    void End() override {
        Note("End");
        if (closingSeconds <= 0) {
            isCompleted = true;
            return;
        }
        StartSequence(*this, Close());
    }
    void OnUpdate(float) override { Note("OnUpdate"); }

private:
    Sequence Close() {
        co_await WaitSeconds(closingSeconds);
        isCompleted = true;
    }
    void Note(const char* call) { journal->push_back(name + "." + call); }
};

class JournalLevel : public LevelHandler {
public:
    std::vector<JournalStep*> parts;
    Journal* journal = nullptr;

    void Initiate() override {
        for (JournalStep* s : parts) AddStep(s, s ? s->name.c_str() : "unset");
        // Taken from the list after adding, not from `parts`, since a step left out must not be
        // counted: {nullptr, b} gives 1 in a release build.
        stepCount = static_cast<int>(steps.size());
        InitializeSteps();
    }
    void StartLevel() override {
        StartSteps();
        BeginFirstStep();
    }
    void ClearLevel() override { ClearSteps(); }
    void Release() override {
        journal->push_back("handler.Release");
        ReleaseSteps();
    }
    // FinishLevel gets the last part as the step to end, which is why NextLevel() leaves a
    // "judge.End" in the journal.
    void NextLevel(int coins) override { FinishLevel(parts.empty() ? nullptr : parts.back(), coins); }
};

// Gives each test a level of three steps, cut, sand and judge, that has already started: cut is
// the current step, the callbacks are wired and the journal is empty.
struct LevelHandlerTest : ::testing::Test {
    Journal journal;  // outlives the world, whose teardown still writes Release lines
    ManualClock clock;
    World world{&clock};
    JournalLevel* level = nullptr;
    int nextLevelCount = 0;

    void SetUp() override {
        GameObject& go = world.CreateGameObject("Level");
        level = &go.AddComponent<JournalLevel>();
        level->journal = &journal;
        for (const char* name : {"cut", "sand", "judge"}) {
            GameObject& child = world.CreateGameObject(name, &go.transform());
            auto& step = child.AddComponent<JournalStep>();
            step.name = name;
            step.journal = &journal;
            level->parts.push_back(&step);
        }
        level->Initiate();
        level->StartLevel();
        level->OnNextLevel = [this] { ++nextLevelCount; };
        level->OnStepBeginAction = [this](LevelHandler&, StepBase& s) {
            journal.push_back("OnStepBegin(" + static_cast<JournalStep&>(s).name + ")");
        };
        level->OnStepEndAction = [this](LevelHandler&, StepBase& s) {
            journal.push_back("OnStepEnd(" + static_cast<JournalStep&>(s).name + ")");
        };
        journal.clear();
    }

    void Frame(double dt = 1.0 / 60) {
        clock.Advance(dt);
        world.Tick();
    }
    JournalStep& Part(int i) { return *level->parts[static_cast<size_t>(i)]; }
    // The journal since the last call.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST(LevelHandlerStart, StartLevelBeginsTheFirstStepWithoutOnStepBegin) {
    Journal journal;  // outlives the world, whose teardown still writes Release lines
    ManualClock clock;
    World world{&clock};
    GameObject& go = world.CreateGameObject("Level");
    auto& level = go.AddComponent<JournalLevel>();
    level.journal = &journal;
    for (const char* name : {"a", "b"}) {
        auto& step = world.CreateGameObject(name, &go.transform()).AddComponent<JournalStep>();
        step.name = name;
        step.journal = &journal;
        level.parts.push_back(&step);
    }
    // Wired before the start, unlike the game flow, to show it stays silent for the first step.
    int begins = 0;
    level.OnStepBeginAction = [&](LevelHandler&, StepBase&) { ++begins; };
    level.Initiate();
    level.StartLevel();
    // The calls go in whole rounds: both steps are initialized before either is started, and both
    // are started before the first begins.
    EXPECT_EQ(journal, (Journal{"a.Initialize", "b.Initialize", "a.StartLevel", "b.StartLevel", "a.Begin"}));
    EXPECT_EQ(begins, 0);
}

TEST_F(LevelHandlerTest, LaterStepsEndAndBeginInOneFrameBeginBeforeOnStepBegin) {
    Frame();
    EXPECT_EQ(Take(), (Journal{"cut.OnUpdate"}));
    Part(0).End();
    // Throws away "cut.End", which End() wrote itself, so the next list holds only what the tick
    // did.
    Take();
    Frame();
    // The completed step is updated once more, then its end is announced and the next step begun,
    // all in one tick. sand gets no update in that tick; its first comes a frame later.
    EXPECT_EQ(Take(), (Journal{"cut.OnUpdate", "OnStepEnd(cut)", "sand.Begin", "OnStepBegin(sand)"}));
    Frame();
    EXPECT_EQ(Take(), (Journal{"sand.OnUpdate"}));
}

TEST_F(LevelHandlerTest, StepEndedBetweenFramesGetsOneMoreUpdate) {
    Frame();
    Part(0).End();  // a button handler, outside the handler's tick
    Take();
    EXPECT_EQ(level->currentStepIndex(), 0);
    Frame();
    Journal j = Take();
    ASSERT_FALSE(j.empty());
    // The extra update goes to the step that has already ended, so a step's OnUpdate must cope
    // with a call after its End().
    EXPECT_EQ(j.front(), "cut.OnUpdate");
    EXPECT_EQ(level->currentStepIndex(), 1);
}

TEST_F(LevelHandlerTest, StepClosingOnATimerKeepsUpdatingUntilItsFlagIsSet) {
    Part(0).closingSeconds = 0.5f;
    Part(0).End();
    Take();
    int updates = 0;
    for (int i = 0; i < 20; ++i) {  // 20 frames of 1/60 s: well short of the 0.5 s close
        Frame();
        for (auto& line : Take()) updates += line == "cut.OnUpdate";
    }
    EXPECT_EQ(updates, 20);
    EXPECT_EQ(level->currentStepIndex(), 0);
    // 0.5 s is 30 frames of 1/60 s, so about ten more are needed. The limit of 20 leaves room for
    // rounding and stops the loop if the flag never comes.
    for (int i = 0; i < 20 && level->currentStepIndex() == 0; ++i) Frame();
    EXPECT_EQ(level->currentStepIndex(), 1);
}

TEST_F(LevelHandlerTest, AfterTheLastStepTicksDoNothing) {
    for (int i = 0; i < 3; ++i) {
        // One tick per step is enough, as End() sets the flag at once here; after three rounds the
        // index is 3, one past judge.
        Part(i).End();
        Frame();
    }
    EXPECT_EQ(level->currentStepIndex(), level->currentStepCount());
    EXPECT_EQ(level->currentStep(), nullptr);
    Take();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LevelHandlerTest, DurationIsZeroUntilNextLevelThenRealTimeSinceTheFirstBegin) {
    // 30 frames of 0.05 s make the 1.5 s expected below, and no step ends meanwhile.
    for (int i = 0; i < 30; ++i) Frame(0.05);
    EXPECT_EQ(level->duration, 0.0f);
    level->NextLevel(0);
    EXPECT_NEAR(level->duration, 1.5f, 1e-4f);
}

TEST_F(LevelHandlerTest, NextLevelTwiceRaisesOnNextLevelOnce) {
    level->NextLevel(0);
    float firstDuration = level->duration;
    // A second passes between the two taps, so a duration measured again would come out 1 larger
    // and fail the comparison below.
    Frame(1.0);
    level->NextLevel(0);  // a double tap on the completion screen
    EXPECT_EQ(nextLevelCount, 1);
    EXPECT_EQ(level->duration, firstDuration);
    int judgeEnds = 0;
    for (auto& line : Take()) judgeEnds += line == "judge.End";
    EXPECT_EQ(judgeEnds, 1);
}

TEST_F(LevelHandlerTest, DestroyingTheHandlerReleasesItsSteps) {
    world.Destroy(level->gameObject());
    Frame();
    // Only the Release lines are kept, and the lists must be equal, so the order counts and a step
    // released twice fails.
    Journal j = Take();
    Journal releases;
    for (auto& line : j)
        if (line.find("Release") != std::string::npos) releases.push_back(line);
    EXPECT_EQ(releases, (Journal{"handler.Release", "cut.Release", "sand.Release", "judge.Release"}));
}

TEST_F(LevelHandlerTest, SetUICameraPointsEveryCanvasAtTheCamera) {
    auto& camera = world.CreateGameObject("UI Camera").AddComponent<Camera>();
    for (int i = 0; i < 2; ++i)
        level->canvases.push_back(
            &CreateUIObject(world, "Canvas", &level->transform()).AddComponent<Canvas>());
    level->canvases.push_back(nullptr);  // an unset editor slot is passed over
    level->SetUICamera(&camera);
    EXPECT_EQ(level->canvases[0]->worldCamera, &camera);
    EXPECT_EQ(level->canvases[1]->worldCamera, &camera);
}

// A step the template left unset is a wiring fault: a debug build stops, a release build leaves
// the step out and plays the rest.
TEST(LevelHandlerSteps, AnUnsetStepIsAWiringFault) {
    Journal journal;  // outlives the world, whose teardown still writes Release lines
    ManualClock clock;
    World world{&clock};
    GameObject& go = world.CreateGameObject("Level");
    auto& level = go.AddComponent<JournalLevel>();
    level.journal = &journal;
    auto& step = world.CreateGameObject("b", &go.transform()).AddComponent<JournalStep>();
    step.name = "b";
    step.journal = &journal;
    level.parts = {nullptr, &step};
    // In a debug build the block runs in a child process that is expected to die, so the level in
    // this process stays untouched. With NDEBUG it runs right here with no death expected, which
    // is why the lines below look at the level only then.
    EXPECT_DEBUG_DEATH(
        {
            level.Initiate();
            level.StartLevel();
        },
        "is missing its step 'unset'");
#ifdef NDEBUG
    EXPECT_EQ(level.currentStep(), &step);
    EXPECT_EQ(level.currentStepCount(), 1);
#endif
}

TEST(LevelHandlerSteps, ALevelWithNoStepsIsAWiringFaultAndNeverTicks) {
    Journal journal;  // outlives the world, whose teardown still writes Release lines
    ManualClock clock;
    World world{&clock};
    auto& level = world.CreateGameObject("Level").AddComponent<JournalLevel>();
    level.journal = &journal;
    // Having no steps is not yet a fault at this point; it is StartLevel that objects.
    level.Initiate();
    EXPECT_DEBUG_DEATH(level.StartLevel(), "has no steps to play");
    // Checked in both builds: a tick must do nothing harmful to a level that was started without
    // steps, nor to one whose start happened only in the child process.
    clock.Advance(0.1);
    world.Tick();
    EXPECT_EQ(level.currentStep(), nullptr);
}

}  // namespace
}  // namespace ws
