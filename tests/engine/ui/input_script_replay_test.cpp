/*
 * Plays JSON-lines touch scripts into a headless world and counts the clicks that reach a button.
 * Replay parses the script, then alternates the player's Feed with Frame(), so the touches due in
 * a tick are in the world's input before that tick runs.
 */
#include <gtest/gtest.h>

#include "engine/app/input_script.h"
#include "engine/ui/button.h"
#include "ui_fixture.h"

namespace ws {
namespace {

// The headless harness's path: a JSON-lines script fed frame by frame reaches a button.
struct InputScriptReplayTest : UIFixture {
    int clicks = 0;
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        UIImage& face = MakeImage(canvas.transform(), {0, -600}, {600, 200}, "button");
        face.gameObject().AddComponent<Button>().onClick.Add([this] { ++clicks; });
    }
    void Replay(const std::string& script, int frames) {
        InputScriptPlayer player;
        player.SetEvents(ParseInputScript(script, "replay.jsonl"));
        for (int f = 1; f <= frames; ++f) {
            // Frame() has not run yet, so the script is asked for the coming tick, one past the
            // current count.
            player.Feed(world.time().frameCount + 1, world.input());
            Frame();
        }
    }
};

TEST_F(InputScriptReplayTest, ScriptedTapClicksTheButton) {
    // The button's centre, 600 units below the canvas centre, is at y = (960 - 600) / 1920 = 0.1875.
    Replay(R"({"frame": 3, "phase": "began", "finger": 0, "x": 0.5, "y": 0.1875}
{"frame": 4, "phase": "stationary", "finger": 0, "x": 0.5, "y": 0.1875}
{"frame": 6, "phase": "ended", "finger": 0, "x": 0.5, "y": 0.1875})",
           10);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputScriptReplayTest, ScriptedTapElsewhereOrDraggedOffDoesNot) {
    // The first tap lands at 0.8 * 1920 - 960 = 576 units, far above the button's -700 to -500;
    // the second starts on the button but ends at the canvas centre.
    Replay(R"({"frame": 2, "phase": "began", "x": 0.5, "y": 0.8}
{"frame": 3, "phase": "ended", "x": 0.5, "y": 0.8}
{"frame": 5, "phase": "began", "x": 0.5, "y": 0.1875}
{"frame": 6, "phase": "moved", "x": 0.5, "y": 0.5}
{"frame": 7, "phase": "ended", "x": 0.5, "y": 0.5})",
           10);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace ws
