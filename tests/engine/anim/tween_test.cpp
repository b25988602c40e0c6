/*
 * Tests tweens and tween sequences against a manual clock. A tween reads its start through a
 * getter, writes through a setter as frames pass, and reports through callbacks that the tests
 * collect in a journal. The checks use linear easing where they need round numbers, so a value is
 * simply start plus distance times elapsed share. Later tests cover what happens when targets die
 * or callbacks kill and create tweens during the update, and how a TweenSequence places its
 * children on one timeline.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tweens.h"
#include "engine/world.h"

namespace ws {
namespace {

struct TweenTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    std::vector<std::string> journal;
    float x = 0;

    void Frame(double dt = 0.1) {
        clock.Advance(dt);
        world.Tick();
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Tweens the fixture's own x. The lambdas keep this, so the tween must not be run after the
    // fixture is gone.
    Tween FloatTo(float end, float duration) {
        return Tweens::To<float>(
            world, [this] { return x; }, [this](float v) { x = v; }, end, duration);
    }
    // The text is copied into the callback, so it stays valid however late the callback fires.
    std::function<void()> Note(std::string s) {
        return [this, s] { journal.push_back(s); };
    }
};

TEST_F(TweenTest, RunsToExactEndThenReportsInOrder) {
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear);
    t.OnStart(Note("start")).OnStepComplete(Note("step")).OnKill(Note("kill"));
    // Records x from inside the callback, which shows that the end value was set before completion
    // is reported.
    t.OnComplete([this] { journal.push_back("complete x=" + std::to_string(static_cast<int>(x))); });
    Frames(3);
    EXPECT_NEAR(x, 3, 1e-4);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(t.Elapsed(), 0.3f, 1e-5);
    // This goes to 1.1 s, past the 1 s duration, so the value has to be held at 10 and not run on
    // to 11.
    Frames(8);
    EXPECT_EQ(x, 10.0f) << "the last frame lands exactly on the end value";
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "step", "complete x=10", "kill"}));
    EXPECT_FALSE(t.IsActive());
    // A finished tween's handle is inert.
    t.Kill();
    t.Complete();
    t.SetDelay(3).Pause();
    // An inactive handle reports a duration of 0, and the journal still has four entries, so the
    // late Kill and Complete fired no callbacks.
    EXPECT_EQ(t.Duration(), 0.0f);
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCurvesReplaceEases) {
    // Sets no ease, so the default applies. The expected value comes from kDefaultEase itself and
    // follows that constant if it changes.
    FloatTo(1, 1);
    Frames(5);
    EXPECT_NEAR(x, Evaluate(kDefaultEase, 0.5f), 1e-4);
    float y = 0;
    Tweens::To<float>(
        world, [&] { return y; }, [&](float v) { y = v; }, 4, 1)
        .SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}));
    Frames(5);
    EXPECT_NEAR(y, 4, 1e-3) << "the curve peaks halfway";
    Frames(5);
    EXPECT_NEAR(y, 0, 1e-3);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItRunsOut) {
    x = 2;
    Tween t = FloatTo(4, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
    Frames(4);
    EXPECT_EQ(x, 2);
    EXPECT_TRUE(journal.empty());
    x = 3;  // the start value is read when the delay ends
    // At 0.6 s the tween is 0.1 s past its delay, so x is 3 + 0.1 * (4 - 3) = 3.1. Had the start
    // been read at creation, it would be 2 + 0.1 * 2 = 2.2.
    Frames(2);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_NEAR(x, 3.1f, 1e-4);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> want;  // x after each 0.5 s
    } cases[] = {
        {LoopType::Restart, 3, {0.5f, 0, 0.5f, 0, 0.5f, 1, 1}},
        {LoopType::Yoyo, 2, {0.5f, 1, 0.5f, 0, 0, 0}},
        {LoopType::Incremental, 2, {0.5f, 1, 1.5f, 2, 2}},
    };
    for (auto& c : cases) {
        // The getter reads the start from x, so what the previous case left behind must be
        // cleared.
        x = 0;
        int steps = 0;
        Tween t =
            FloatTo(1, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
        for (size_t i = 0; i < c.want.size(); ++i) {
            Frames(5);
            EXPECT_NEAR(x, c.want[i], 1e-4) << static_cast<int>(c.type) << " at " << (i + 1) * 0.5;
        }
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    int steps = 0;
    Tween t = FloatTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // 100 frames are 10 s, which is 20 loops of 0.5 s. Yoyo turns round after each loop, so the
    // one now beginning runs forward again and Complete lands on 1.
    Frames(100);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Complete();  // settles at the end of the loop it is in (a forward one)
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RealTimeTweensIgnoreTimeScale) {
    float y = 0;
    FloatTo(1, 1).SetEase(Ease::Linear);
    Tweens::To<float>(
        world, [&] { return y; }, [&](float v) { y = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    world.time().timeScale = 0;
    Frames(5);
    EXPECT_EQ(x, 0);
    EXPECT_NEAR(y, 0.5f, 1e-4);
}

TEST_F(TweenTest, PauseRelativeFromAndKillWithComplete) {
    x = 5;
    // SetRelative makes the 2 an offset, so the tween runs from 5 to 7 and stands at 6 halfway.
    Tween t = FloatTo(2, 1).SetRelative().SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(x, 6, 1e-4);
    t.Pause();
    Frames(5);
    EXPECT_NEAR(x, 6, 1e-4);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    t.Play();
    // Paused time is not caught up: one frame takes the tween from 0.5 s to 0.6 s, so x is 5 + 0.6
    // * 2 = 6.2.
    Frames(1);
    EXPECT_NEAR(x, 6.2f, 1e-4);
    // Kill(true) finishes the tween first, so x jumps to 7 and OnComplete fires. A callback added
    // midway still counts.
    t.OnComplete(Note("complete")).Kill(true);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(journal, std::vector<std::string>{"complete"});

    x = 1;
    // From swaps the ends: x starts at the given 9 and returns to the 1 it held before.
    Tween f = FloatTo(9, 1).From();
    EXPECT_EQ(x, 9) << "From jumps to the given value at once";
    Frames(11);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(f.IsActive());
}

TEST_F(TweenTest, IntsRoundAndQuaternionsSlerp) {
    int coins = 0;
    Tweens::To<int>(
        world, [&] { return coins; }, [&](int v) { coins = v; }, 5, 1)
        .SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(coins, 2) << "2.5 rounds half to even";
    Frames(6);
    EXPECT_EQ(coins, 5);

    Quaternion q = Quat::Identity();
    Tweens::To<Quaternion>(
        world, [&] { return q; }, [&](Quaternion v) { q = v; }, Quat::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    // Half of the 90 degree turn is 45 degrees; the check measures the angle between the two
    // rotations, not their components.
    Frames(5);
    EXPECT_NEAR(Quat::Angle(q, Quat::Euler(0, 45, 0)), 0, 0.01f);
}

TEST_F(TweenTest, TransformShortcuts) {
    GameObject& go = world.CreateGameObject("log");
    Transform& t = go.transform();
    Tweens::Move(t, {1, 2, 3}, 1).SetEase(Ease::Linear);
    Tweens::Scale(t, 2.0f, 1);
    Frames(11);
    EXPECT_EQ(t.position(), Vector3(1, 2, 3));
    EXPECT_EQ(t.localScale(), Vector3(2));

    Tweens::MoveY(t, 7, 0.5f);
    // A full turn ends in the rotation it began with, so interpolating between the two end
    // rotations would show no movement. The check at half time is what proves that the turn really
    // happens.
    Tweens::RotateBy(t, {0, 360, 0}, 1).SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(t.position(), Vector3(1, 7, 3)) << "one axis moves, the others stay";
    EXPECT_NEAR(Quat::Angle(t.rotation(), Quat::Euler(0, 180, 0)), 0, 0.05f) << "half of a full turn";
    Frames(6);
    EXPECT_NEAR(Quat::Angle(t.rotation(), Quat::Identity()), 0, 0.05f);

    Tweens::LocalRotate(t, {0, 0, 90}, 1);
    Tweens::PunchScale(t, Vector3(0.5f), 0.5f);
    Frames(11);
    EXPECT_NEAR(Quat::Angle(t.localRotation(), Quat::Euler(0, 0, 90)), 0, 0.05f);
    EXPECT_EQ(t.localScale(), Vector3(2)) << "a punch springs back to where it began";
}

TEST_F(TweenTest, KillByTargetTakesOnlyThatTargetsTweens) {
    GameObject& a = world.CreateGameObject("a");
    GameObject& b = world.CreateGameObject("b");
    // The shortcuts register the transform as their target. A GameObject and its transform count
    // as different targets, which is why own survives the first Kill and needs the second.
    Tween ma = Tweens::Move(a.transform(), {1, 0, 0}, 1).OnKill(Note("a killed"));
    Tween sa = Tweens::Scale(a.transform(), 3.0f, 1);
    Tween mb = Tweens::Move(b.transform(), {1, 0, 0}, 1);
    Tween own = FloatTo(1, 1).SetTarget(a);  // the object, not its transform
    Frames(2);
    // Returns how many tweens it killed, here the move and the scale. OnKill fires for the move
    // even though it was completed on the way out.
    EXPECT_EQ(Tweens::Kill(a.transform(), true), 2);
    EXPECT_EQ(a.transform().localScale(), Vector3(3)) << "killed with complete: jumped to the end";
    EXPECT_FALSE(ma.IsActive());
    EXPECT_FALSE(sa.IsActive());
    EXPECT_TRUE(mb.IsActive());
    EXPECT_TRUE(own.IsActive());
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(own.IsActive());
    EXPECT_EQ(journal, std::vector<std::string>{"a killed"});
}

TEST_F(TweenTest, TweenDiesQuietlyWithItsTarget) {
    GameObject& go = world.CreateGameObject("chip");
    int setterCalls = 0;
    Transform* tr = &go.transform();
    Tween t = Tweens::To<float>(
                  world, [tr] { return tr->position().x; },
                  [tr, &setterCalls](float v) {
                      ++setterCalls;
                      tr->SetPosition({v, 0, 0});  // would be a use-after-free once the chip is gone
                  },
                  5, 1)
                  .SetTarget(go)
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"));
    Frames(2);
    int before = setterCalls;
    world.Destroy(go);
    Frame();  // the tween still runs this frame: the object lives until the frame's end
    Frames(3);
    EXPECT_FALSE(t.IsActive());
    // The one extra call belongs to the frame in which Destroy was requested; the three frames
    // after it add none.
    EXPECT_EQ(setterCalls, before + 1);
    EXPECT_TRUE(journal.empty()) << "no callbacks once the target is gone";
    EXPECT_EQ(world.Get<TweenManager>().activeCount(), 0);
}

TEST_F(TweenTest, TargetDestroyedInsideACallbackStopsTheNextSetter) {
    GameObject& go = world.CreateGameObject("chip");
    Transform* tr = &go.transform();
    int calls = 0;
    Tweens::To<float>(
        world, [] { return 0.0f; },
        [tr, &calls](float v) {
            ++calls;
            tr->SetPosition({v, 0, 0});
        },
        1, 0.1f)
        .SetTarget(go)
        .SetLoops(5)
        .OnStepComplete([&] { world.DestroyImmediate(go); });
    Frames(3);
    EXPECT_EQ(calls, 1) << "the first loop's end was set, then the target died";
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    Tween second;
    // first is captured by reference while still being initialised, which works because the
    // callback runs only in a later frame.
    Tween first = FloatTo(1, 0.2f).OnComplete([&] {
        second = FloatTo(3, 0.2f).SetEase(Ease::Linear);
        Tweens::KillAll(world);  // kills the freshly made one too, and nothing breaks
        second = FloatTo(2, 0.2f).SetEase(Ease::Linear).OnUpdate([&] { first.Kill(); });
    });
    Frames(2);
    // The tween started inside the callback has not moved x yet, so x still shows the first
    // tween's end value.
    EXPECT_EQ(x, 1);
    EXPECT_TRUE(second.IsActive());
    Frames(3);
    EXPECT_EQ(x, 2);
    EXPECT_FALSE(second.IsActive());

    Tween self;
    // The handle is declared on its own line so that the callback finds the assigned tween and
    // kills it from within its own update.
    self = FloatTo(5, 1).OnUpdate([&] { self.Kill(); });
    Frame();
    EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenTest, SequencePlacesTweensInTime) {
    float a = 0, b = 0, c = 0;
    auto make = [&](float& v, float end, float d) {
        // v refers to the caller's variable, so capturing it by reference stays valid after make
        // returns; a, b and c must outlive the sequence.
        return Tweens::To<float>(
                   world, [&v] { return v; }, [&v](float n) { v = n; }, end, d)
            .SetEase(Ease::Linear);
    };
    TweenSequence s = Tweens::NewSequence(world);
    // On the timeline a takes 0 to 1 s, b 1 to 2 s, c 1 to 1.5 s, and the interval 2 to 2.5 s.
    // Join starts c together with b and, being shorter, it adds nothing to the total of 1 + 1 +
    // 0.5 = 2.5 s. The callback inserted at 0.5 s fires first although it is added last.
    s.Append(make(a, 1, 1))
        .AppendCallback(Note("after a"))
        .Append(make(b, 1, 1))
        .Join(make(c, 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("end"))
        .InsertCallback(0.5f, Note("half"));
    s.OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frames(5);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(journal, std::vector<std::string>{"half"});
    Frames(8);  // 1.3 s
    EXPECT_EQ(a, 1);
    EXPECT_NEAR(b, 0.3f, 1e-4);
    // c lasts 0.5 s, so 0.3 s after its start it has covered 0.3 / 0.5 = 0.6.
    EXPECT_NEAR(c, 0.6f, 1e-4) << "joined: starts with b";
    Frames(13);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"half", "after a", "end", "complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceInsertsAndLoops) {
    GameObject& go = world.CreateGameObject("tool");
    Transform& t = go.transform();
    TweenSequence s = Tweens::NewSequence(world);
    s.Append(Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(t, 3, 1).SetEase(Ease::Linear))
        .Insert(0.5f, Tweens::MoveY(t, 2, 1).SetEase(Ease::Linear));
    int steps = 0;
    s.SetLoops(2, LoopType::Restart).OnStepComplete([&] { ++steps; });
    Frames(10);
    EXPECT_NEAR(t.position().x, 1, 1e-4);
    EXPECT_NEAR(t.position().y, 1, 1e-4) << "inserted at 0.5 s, halfway at 1 s";
    // The second loop is 0.5 s in, so x is 0.5 and y is about to start from 0. Without the rewind,
    // x would carry on from the 3 where the first loop left it.
    Frames(15);  // 2.5 s: second loop, halfway through the first move again
    EXPECT_EQ(steps, 1);
    EXPECT_NEAR(t.position().x, 0.5f, 1e-4) << "the restart rewound x to where it began";
    EXPECT_NEAR(t.position().y, 0, 1e-4);
    Frames(20);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(t.position(), Vector3(3, 2, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackAndChildrenDieWithTarget) {
    GameObject& go = world.CreateGameObject("tool");
    Transform& t = go.transform();
    TweenSequence s = Tweens::NewSequence(world);
    s.Append(Tweens::MoveX(t, 1, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(t, 1, 1).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // The forward pass takes 2 s, so this is 0.5 s into the way back: y has gone from 1 to 0.5 and
    // x has not begun to return.
    Frames(25);
    EXPECT_NEAR(t.position().x, 1, 1e-4);
    EXPECT_NEAR(t.position().y, 0.5f, 1e-4) << "backward: y unwinds first";
    Frames(15);
    EXPECT_EQ(t.position(), Vector3(0));
    EXPECT_FALSE(s.IsActive());

    TweenSequence doomed = Tweens::NewSequence(world);
    // The callback belongs to the sequence, which has no target of its own, so it still fires
    // after the move's target has died.
    doomed.Append(Tweens::MoveX(t, 5, 1)).AppendCallback(Note("sequence went on"));
    Frames(2);
    world.Destroy(go);
    Frames(10);
    EXPECT_EQ(journal, std::vector<std::string>{"sequence went on"})
        << "only the dead target's child stopped";
    EXPECT_FALSE(doomed.IsActive());
}

}  // namespace
}  // namespace ws
