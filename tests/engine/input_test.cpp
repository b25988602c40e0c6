/*
 * Tests how queued pointer events become touches, and how scripts and recordings feed the same
 * input. Queue holds an event until BeginFrame, which turns what has gathered into touches with a
 * phase, so the touch checks follow a BeginFrame. Script positions are fractions of the screen
 * that the player scales by the input's screenSize, so that has to be set before Feed.
 */
#include <gtest/gtest.h>

#include "engine/app/input_script.h"
#include "engine/input.h"
#include "engine/log.h"

namespace ws {
namespace {

TEST(InputTest, PhasesFollowTheFingerAcrossFrames) {
    Input in;
    in.Queue({PointerAction::Down, 0, {10, 10}});
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // With no new event the finger is still down, so the touch stays and turns stationary.
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.Queue({PointerAction::Move, 0, {15, 12}});
    in.Queue({PointerAction::Move, 0, {20, 14}});
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // Both moves merge into one: the delta runs from last frame's (10, 10) to (20, 14), not just
    // over the last step of (5, 2).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vector2(10, 4));
    in.Queue({PointerAction::Up, 0, {20, 14}});
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and then removed.
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, TapWithinOneFrameIsNotLost) {
    Input in;
    in.Queue({PointerAction::Down, 0, {5, 5}});
    // Finger 0 goes down and up before a single BeginFrame. The up is held over, so code that
    // looks once per frame sees Began first and Ended a frame later.
    in.Queue({PointerAction::Up, 0, {5, 5}});
    in.Queue({PointerAction::Down, 1, {50, 50}});
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Began);
    EXPECT_TRUE(in.GetMouseButtonDown());
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(in.FindTouch(1)->phase, TouchPhase::Stationary);
    EXPECT_TRUE(in.GetMouseButtonUp());
}

TEST(InputTest, StrayMovesAndUpsWithoutADownAreIgnored) {
    Input in;
    // Finger 3 never went down, so there is no touch to move or end.
    in.Queue({PointerAction::Move, 3, {1, 1}});
    in.Queue({PointerAction::Up, 3, {1, 1}});
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.touchCount(), 0);
    EXPECT_EQ(in.GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST(InputScriptTest, ParsesGoodLinesAndSkipsBadOnes) {
    int warnings = Log::Count(LogLevel::Warning);
    const std::string text =
        "{\"frame\": 2, \"phase\": \"began\", \"finger\": 0, \"x\": 0.5, \"y\": 0.25}\n"
        "not json\n"
        "\n"
        "{\"frame\": 3, \"phase\": \"wiggle\", \"x\": 0.5, \"y\": 0.25}\n"
        "{\"frame\": -1, \"phase\": \"moved\", \"x\": 0.5, \"y\": 0.25}\n"
        "{\"frame\": 4, \"phase\": \"ended\", \"x\": 2.0, \"y\": 0.25}\n";
    // Two of the six lines give events. The blank line is skipped silently; the broken line, the
    // unknown phase and the negative frame each warn, hence three. The last line has no finger and
    // an x of 2.0, and is still accepted.
    auto events = ParseInputScript(text, "touches.jsonl");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(events[1].position.x, 1.0f) << "clamped into the screen";
    EXPECT_EQ(Log::Count(LogLevel::Warning) - warnings, 3);
    EXPECT_NE(Log::Last().find("touches.jsonl"), std::string::npos);
}

TEST(InputScriptTest, PlayerFeedsEachFrameInDrawablePixels) {
    InputScriptPlayer player;
    // Events are given out of order, yet each must come out on its own frame.
    player.SetEvents({{3, TouchPhase::Ended, 0, {0.5f, 0.5f}},
                      {1, TouchPhase::Began, 0, {0.5f, 0.25f}},
                      {2, TouchPhase::Stationary, 0, {0.5f, 0.25f}}});
    Input in;
    in.screenSize = {200, 400};
    player.Feed(1, in);
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 1);
    // 0.5 * 200 and 0.25 * 400 both give 100 pixels.
    EXPECT_EQ(in.GetTouch(0).position, Vector2(100, 100));
    player.Feed(2, in);
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    player.Feed(3, in);
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(player.finishedAfter(3));
}

TEST(InputScriptTest, MissingFileIsReportedAndHarmless) {
    InputScriptPlayer player;
    EXPECT_FALSE(player.Load("/nonexistent/touches.jsonl"));
    EXPECT_NE(Log::Last().find("/nonexistent/touches.jsonl"), std::string::npos);
    Input in;
    // After the failed load the player has no events, so feeding it adds no touch.
    player.Feed(1, in);
    in.BeginFrame(0.016f);
    EXPECT_EQ(in.touchCount(), 0);
}

}  // namespace
}  // namespace ws

namespace ws {
namespace {

TEST(InputScriptTest, RecordedTouchesReplayAsTheyWere) {
    std::string path = ::testing::TempDir() + "recorded_touches.jsonl";
    const Vector2 screen(720, 1280);
    {
        // The scope ends the recorder before the player loads the file.
        InputRecorder rec;
        ASSERT_TRUE(rec.Open(path));
        // The screen size is passed along because scripts hold fractions: (360, 320) on 720 by
        // 1280 is (0.5, 0.25).
        rec.Record(3, {PointerAction::Down, 0, {360, 320}}, screen);
        rec.Record(4, {PointerAction::Move, 0, {372, 330}}, screen);
        rec.Record(6, {PointerAction::Up, 1, {100, 1000}}, screen);
        rec.Record(6, {PointerAction::Cancel, 2, {0, 0}}, screen);
    }
    InputScriptPlayer player;
    ASSERT_TRUE(player.Load(path));
    Input in;
    in.screenSize = screen;
    player.Feed(3, in);
    in.BeginFrame(0.016f);
    player.Feed(4, in);
    in.BeginFrame(0.016f);
    ASSERT_EQ(in.touchCount(), 1);
    // The position went to a fraction and back, so it is compared with a small tolerance.
    EXPECT_NEAR(in.GetTouch(0).position.x, 372, 0.01f);
    EXPECT_NEAR(in.GetTouch(0).position.y, 330, 0.01f);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
}

}  // namespace
}  // namespace ws
