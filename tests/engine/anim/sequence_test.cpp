/*
 * Tests coroutine sequences: how they start, wait, nest, get cancelled and fail. A test starts a
 * coroutine on a Host component, steps the manual clock through Frame, and compares the journal
 * the coroutine wrote with the expected order of events. Guard objects inside the coroutines count
 * what is still alive, which shows that cancelled or finished ones released their locals.
 * Sequences run up to their first wait inside StartSequence itself, so some checks come before any
 * frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sequence/sequence_runner.h"
#include "engine/tween/tweens.h"
#include "engine/world.h"

namespace ws {
namespace {

struct Host : Component {};

// Counts how many are alive, so a test can see a cancelled sequence's frame freed.
struct Guard {
    // Keeps a reference to the counter, so the int must outlive the coroutine that holds the
    // Guard. The tests check that the count is back to 0 before their local counter goes out of
    // scope.
    explicit Guard(int& n) : live(n) { ++live; }
    ~Guard() { --live; }
    int& live;
};

struct SequenceTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    GameObject& go = world.CreateGameObject("hint");
    Host& host = go.AddComponent<Host>();
    std::vector<std::string> journal;

    void Frame(double dt = 0.1) {
        clock.Advance(dt);
        world.Tick();
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    int running() { return world.Get<SequenceRunner>().runningCount(); }
};

// The first wait runs on game time and the second on real time, so a test can change timeScale and
// see which of them still advances. The journal is taken by reference and must outlive the
// sequence.
Sequence Timed(std::vector<std::string>& j) {
    j.push_back("begin");
    co_await WaitSeconds(0.5f);
    j.push_back("game 0.5");
    co_await WaitRealSeconds(0.5f);
    j.push_back("real 0.5");
}

TEST_F(SequenceTest, RunsSynchronouslyToFirstWaitThenOnTime) {
    SequenceHandle h = StartSequence(host, Timed(journal));
    EXPECT_EQ(journal, std::vector<std::string>{"begin"});
    // Four frames make 0.4 s, just short of the 0.5 s wait; the fifth frame reaches it.
    Frames(4);
    EXPECT_EQ(journal.size(), 1u);
    Frame();
    EXPECT_EQ(journal.back(), "game 0.5");
    world.time().timeScale = 0;  // game time stops, real time goes on
    Frames(5);
    EXPECT_EQ(journal.back(), "real 0.5");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(running(), 0);
}

TEST_F(SequenceTest, GameTimeWaitsFreezeWithTimeScale) {
    StartSequence(host, Timed(journal));
    world.time().timeScale = 0;
    Frames(20);
    EXPECT_EQ(journal.size(), 1u);
    // At double speed a frame is worth 0.2 s of game time, so the third one passes 0.5 s. The 2 s
    // spent at scale 0 counted for nothing.
    world.time().timeScale = 2;
    Frames(3);
    EXPECT_EQ(journal.back(), "game 0.5");
}

TEST_F(SequenceTest, NextFrameAndPredicates) {
    int frames = 0;
    bool flag = false;
    int spins = 0;
    // The captures live in the lambda object, not in the coroutine frame, so body has to stay a
    // named local for as long as the sequence runs. Calling a temporary lambda would leave the
    // resumed coroutine with dangling captures.
    auto body = [&]() -> Sequence {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++frames;
        }
        co_await WaitSeconds(0);  // also just one frame
        ++frames;
        co_await WaitUntil([&] { return flag; });
        journal.push_back("flag up");
        co_await WaitWhile([&] {
            ++spins;
            return flag;
        });
        journal.push_back("flag down");
        // An always-true predicate still costs a frame, so a loop over it can't hang the game.
        for (int i = 0; i < 2; ++i) co_await WaitUntil([] { return true; });
        journal.push_back("done");
    };
    StartSequence(host, body());
    EXPECT_EQ(frames, 0) << "never resumes on the frame it started";
    Frame();
    EXPECT_EQ(frames, 1);
    // Two more NextFrame waits and the zero-second wait take one frame apiece, which brings the
    // count from 1 to 4.
    Frames(3);
    EXPECT_EQ(frames, 4);
    Frames(3);
    EXPECT_TRUE(journal.empty());
    flag = true;
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"flag up"});
    // WaitWhile was reached in the frame that saw the flag go up, but its predicate is first asked
    // a frame later. These two frames ask it twice and the next one, with the flag down, a third
    // time, hence spins == 3.
    Frames(2);
    flag = false;
    Frame();
    EXPECT_EQ(journal.back(), "flag down");
    EXPECT_EQ(spins, 3);
    Frame();
    EXPECT_EQ(journal.back(), "flag down");
    Frame();
    EXPECT_EQ(journal.back(), "done");
}

// The Guard comes first, so live covers the body from its start until it returns, throws or is
// destroyed while suspended.
Sequence Inner(std::vector<std::string>& j, int& live) {
    Guard g(live);
    j.push_back("inner start");
    co_await WaitSeconds(0.3f);
    j.push_back("inner end");
}

Sequence Outer(std::vector<std::string>& j, int& live) {
    Guard g(live);
    j.push_back("outer start");
    // The child starts at once, without waiting for a frame. It is a temporary of this statement,
    // so it is gone before the next line runs.
    co_await Inner(j, live);
    j.push_back("outer after inner");
    co_await NextFrame();
    j.push_back("outer end");
}

TEST_F(SequenceTest, AwaitingASequenceRunsItToItsEnd) {
    int live = 0;
    StartSequence(host, Outer(journal, live));
    EXPECT_EQ(journal, (std::vector<std::string>{"outer start", "inner start"}));
    EXPECT_EQ(live, 2);
    Frames(3);
    EXPECT_EQ(journal.back(), "outer after inner") << "the parent carries on in the same frame";
    EXPECT_EQ(live, 1) << "the finished child's frame is gone";
    Frame();
    EXPECT_EQ(journal.back(), "outer end");
    EXPECT_EQ(live, 0);
}

TEST_F(SequenceTest, DestroyedOwnerCancelsAndFreesTheFrames) {
    int live = 0;
    StartSequence(host, Outer(journal, live));
    StartSequence(host, Inner(journal, live));
    // Outer, the Inner it awaits, and the separate Inner make three.
    EXPECT_EQ(live, 3);
    world.Destroy(go);
    // Only 0.1 s of Inner's 0.3 s wait has passed, so an "inner end" in the journal could only
    // come from a sequence that outlived its owner.
    Frame();
    EXPECT_EQ(live, 0) << "freed at the end of the frame its owner went";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "inner end"), 0);
    Frames(5);
    EXPECT_EQ(running(), 0);
}

TEST_F(SequenceTest, DeactivationStopsButDisablingDoesNot) {
    int live = 0;
    SequenceHandle h = StartSequence(host, Inner(journal, live));
    host.SetEnabled(false);
    Frames(3);
    EXPECT_EQ(journal.back(), "inner end") << "a disabled component's sequences run on";
    SequenceHandle h2 = StartSequence(host, Inner(journal, live));
    go.SetActive(false);
    Frame();
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_EQ(live, 0);
    go.SetActive(true);
    Frames(5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "inner end"), 1)
        << "reactivation does not revive it";

    go.SetActive(false);
    // Compared as a difference, so warnings logged earlier do not affect the check.
    int warnings = Log::Count(LogLevel::Warning);
    EXPECT_FALSE(StartSequence(host, Inner(journal, live)).IsRunning());
    EXPECT_EQ(Log::Count(LogLevel::Warning), warnings + 1);
    EXPECT_EQ(live, 0);
    (void)h;
}

TEST_F(SequenceTest, StopSequenceStopAllAndStoppingItself) {
    int live = 0;
    SequenceHandle a = StartSequence(host, Inner(journal, live));
    SequenceHandle b = StartSequence(host, Inner(journal, live));
    // A second component on the same object, to show that StopAllSequences works per component and
    // not per object.
    Host& other = go.AddComponent<Host>();
    SequenceHandle c = StartSequence(other, Inner(journal, live));
    StopSequence(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(live, 2) << "stopped at once";
    StopAllSequences(host);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(c.IsRunning());
    StopSequence(a);  // again: harmless

    // Declared before the lambda and captured by reference, because the handle exists only once
    // StartSequence has returned. The coroutine's first NextFrame is needed for the same reason:
    // without it, StopSequence would get a handle that is still empty.
    SequenceHandle self;
    auto selfStopper = [&]() -> Sequence {
        Guard g(live);
        co_await NextFrame();
        StopSequence(self);
        journal.push_back("still runs to its next wait");
        co_await NextFrame();
        journal.push_back("never");
    };
    self = StartSequence(host, selfStopper());
    // The first frame stops the stopper, which then never gets past its second wait. The third
    // frame completes the 0.3 s of c, so "inner end" is the last entry.
    Frames(3);
    EXPECT_EQ(journal.back(), "inner end");  // c finished; the stopper never reached "never"
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "never"), 0);
    EXPECT_EQ(live, 0);
}

Sequence Throws(std::vector<std::string>& j, int& live) {
    Guard g(live);
    co_await NextFrame();
    throw std::runtime_error("lathe jammed");
    j.push_back("unreachable");
}

// The child's exception comes out of this co_await and, uncaught, ends the parent as well. The
// pair is logged as one error, not two.
Sequence CatchesNothing(std::vector<std::string>& j, int& live) {
    co_await Throws(j, live);
    j.push_back("unreachable after child");
}

TEST_F(SequenceTest, ExceptionEndsOnlyThatSequence) {
    int live = 0;
    StartSequence(host, CatchesNothing(journal, live));
    SequenceHandle fine = StartSequence(host, Inner(journal, live));
    int errors = Log::Count(LogLevel::Error);
    Frame();
    EXPECT_EQ(Log::Count(LogLevel::Error), errors + 1);
    EXPECT_NE(Log::Last().find("lathe jammed"), std::string::npos);
    // The message also has to name the owning object, which the fixture calls "hint".
    EXPECT_NE(Log::Last().find("hint"), std::string::npos);
    EXPECT_TRUE(fine.IsRunning());
    Frames(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner start", "inner end"}));
    EXPECT_EQ(live, 0);
}

TEST_F(SequenceTest, SequenceStartedTweenMovesTheSameFrame) {
    float v = 0;
    auto body = [&]() -> Sequence {
        co_await NextFrame();
        Tweens::To<float>(
            world, [&] { return v; }, [&](float n) { v = n; }, 1, 1)
            .SetEase(Ease::Linear);
        co_await WaitSeconds(10);
    };
    StartSequence(host, body());
    Frame();
    // One frame of a linear tween from 0 to 1 over 1 s gives 0.1. If tweens ran before sequences,
    // v would still be 0 here.
    EXPECT_NEAR(v, 0.1f, 1e-5) << "tweens run after sequences in the frame";
}

TEST_F(SequenceTest, WorldTeardownFreesRunningFrames) {
    int live = 0;
    {
        // The clock is declared before the world that points to it, so it is destroyed after it.
        // The counter sits outside the block because the Guards still write to it during teardown.
        ManualClock c;
        World w(&c);
        Host& h = w.CreateGameObject("x").AddComponent<Host>();
        StartSequence(h, Outer(journal, live));
        EXPECT_EQ(live, 2);
    }
    EXPECT_EQ(live, 0);
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

// A child sequence that owns a tween handle by value and waits for it, as screens do for a bar
// filling up: its frame (and the handle in it) must be freed exactly once when it ends. The
// predicate is a named local; written inside the co_await, GCC 12 would destroy its copy twice.
Sequence WaitForTween(Tween tween) {
    // The lambda holds its own copy of the handle, and the wait ends once the tween is no longer
    // active, whether it finished or was killed.
    auto running = [tween] { return tween.IsActive(); };
    co_await WaitWhile(running);
}

Sequence FillTwice(World& world, float& value, std::vector<std::string>& j) {
    co_await WaitForTween(Tweens::To<float>(
        world, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.3f));
    j.push_back("first");
    // An empty handle is not active, so this wait ends at its first check, one frame later.
    co_await WaitForTween(Tween{});
    j.push_back("second");
}

TEST_F(SequenceTest, ChildHoldingATweenEndsCleanly) {
    float value = 0;
    StartSequence(host, FillTwice(world, value, journal));
    // The tween needs 0.3 s, and the wait notices its end only in a following frame because
    // sequences run before tweens. The empty handle costs one frame more, which eight frames cover
    // with room to spare.
    Frames(8);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(running(), 0);
}

}  // namespace
}  // namespace ws
