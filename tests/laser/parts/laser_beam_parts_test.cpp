/*
 * Checks the parts that animate and switch a laser's beam, its button and its line. A part that
 * changes a material property works on its own copy, so objects sharing one material do not affect
 * each other; the tests look at both the copy and the shared original. Scrolling follows a manual
 * clock, which is advanced before each tick of the world. The setters take effect at once, without
 * a tick.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/world.h"
#include "laser/parts/laser_beam_uv_scroller.h"
#include "laser/parts/laser_gun_visual.h"
#include "laser/parts/laser_trigger_button.h"
#include "laser/parts/line_controller.h"

namespace ws {
namespace {

struct LaserBeamPartsTest : ::testing::Test {
    // The world is given a pointer to the clock, so the clock is declared first and outlives it.
    ManualClock clock;
    World world{&clock};
    std::shared_ptr<Material> shared = std::make_shared<Material>();

    // Frames of 0.05 s (under the long-frame clamp) until the game clock reads `seconds`.
    void RunUntil(double seconds) {
        // Adding 0.05 over and over can end a hair short of the target; the slack keeps that from
        // running one frame too many.
        while (world.time().time < seconds - 1e-6) {
            clock.Advance(0.05);
            world.Tick();
        }
    }

    MeshRenderer& SharedRenderer(GameObject& go) { return go.AddComponent<MeshRenderer>(shared); }
};

TEST_F(LaserBeamPartsTest, GunVisualScrollsItsOwnCopyBackwardAtScrollSpeed) {
    struct Case {
        float scrollSpeed;
        double seconds;
        float offset;
    } cases[] = {{4, 0.5, -2}, {4, 1.5, -6}, {2.5f, 1, -2.5f}};
    for (const Case& c : cases) {
        // A new clock and world for each row start time at 0, so the expected offset is simply
        // -scrollSpeed * seconds: 4 * 1.5 gives -6.
        ManualClock caseClock;
        World caseWorld{&caseClock};
        // Sets the renderer and the speed while the object is being built, so the instance has
        // both before its first tick.
        auto build = [&](World& w, Transform* parent) -> GameObject& {
            GameObject& go = w.CreateGameObject("gun", parent);
            auto& visual = go.AddComponent<LaserGunVisual>();
            visual.beamRenderer = &SharedRenderer(go);
            visual.scrollSpeed = c.scrollSpeed;
            return go;
        };
        GameObject& go = caseWorld.Instantiate(build);
        auto* visual = go.GetComponent<LaserGunVisual>();
        while (caseWorld.time().time < c.seconds - 1e-6) {
            caseClock.Advance(0.05);
            caseWorld.Tick();
        }
        ASSERT_NE(visual->beamMaterial, nullptr);
        EXPECT_NE(visual->beamMaterial, shared) << "scrolls a copy, not the shared material";
        EXPECT_EQ(go.GetComponent<MeshRenderer>()->material(), visual->beamMaterial);
        EXPECT_NEAR(visual->beamMaterial->GetFloat(LaserGunVisual::kUVOffsetProperty), c.offset, 1e-4f)
            << "speed " << c.scrollSpeed << " at " << c.seconds;
    }
    // The property has to be absent, not merely 0, which shows that no row wrote to the shared
    // material.
    EXPECT_FALSE(shared->HasProperty(LaserGunVisual::kUVOffsetProperty));
}

TEST_F(LaserBeamPartsTest, GunVisualStretchesThePivotAndParksTheSparkAtTheEnd) {
    GameObject& go = world.CreateGameObject("gun");
    GameObject& pivot = world.CreateGameObject("pivot", &go.transform());
    GameObject& beam = world.CreateGameObject("beam", &pivot.transform());
    GameObject& spark = world.CreateGameObject("spark", &go.transform());
    // x and y start at values other than 1, so a length written to the wrong axis, or a reset of
    // the scale, would show.
    pivot.transform().SetLocalScale({2, 3, 1});
    auto& visual = go.AddComponent<LaserGunVisual>();
    visual.beam = &beam;
    visual.beamPivot = &pivot.transform();
    visual.sparkTransform = &spark.transform();

    visual.SetLength(7.5f);
    EXPECT_EQ(pivot.transform().localScale(), Vector3(2, 3, 7.5f)) << "only z follows the length";
    EXPECT_EQ(spark.transform().localPosition(), Vector3(0, 0, 7.5f));

    visual.SetBeamEnabled(false);
    EXPECT_FALSE(beam.activeSelf());
    // Repeating the same value has to leave the beam off, so the call sets a state and does not
    // toggle it.
    visual.SetBeamEnabled(false);
    EXPECT_FALSE(beam.activeSelf());
    visual.SetBeamEnabled(true);
    EXPECT_TRUE(beam.activeSelf());
}

TEST_F(LaserBeamPartsTest, UVScrollerMovesTheMainTextureOfItsOwnCopyOnBothAxes) {
    GameObject& go = world.CreateGameObject("beam");
    // The renderer is added before the scroller, which scrolls a copy of that renderer's material.
    SharedRenderer(go);
    auto& scroller = go.AddComponent<LaserBeamUVScroller>();
    scroller.ScrollX = 0.5f;
    scroller.ScrollY = -2;  // unequal rates catch swapped axes
    // Both times are read on the same clock, so the second pass runs only 1.5 s more. The offset
    // follows the total time without wrapping: at 2 s it is (1, -4).
    for (double seconds : {0.5, 2.0}) {
        RunUntil(seconds);
        const float t = static_cast<float>(world.time().time);
        ASSERT_NE(scroller.material(), nullptr);
        EXPECT_NE(scroller.material(), shared);
        Vector2 offset = scroller.material()->properties.GetTextureOffset("_MainTex");
        EXPECT_NEAR(offset.x, 0.5f * t, 1e-4f) << "at " << t;
        EXPECT_NEAR(offset.y, -2 * t, 1e-4f) << "at " << t;
    }
    EXPECT_EQ(shared->properties.GetTextureOffset("_MainTex"), Vector2(0, 0));
}

TEST_F(LaserBeamPartsTest, TriggerButtonShowsExactlyOneFace) {
    GameObject& button = world.CreateGameObject("button");
    GameObject& on = world.CreateGameObject("on", &button.transform());
    GameObject& off = world.CreateGameObject("off", &button.transform());
    auto& trigger = button.AddComponent<LaserTriggerButton>();
    trigger.triggerOnObject = &on;
    trigger.triggerOffObject = &off;
    // The repeated true catches a toggle, and checking both faces each time catches one left on
    // beside the other.
    for (bool flag : {true, true, false, true}) {
        trigger.SetTriggerOn(flag);
        EXPECT_EQ(on.activeSelf(), flag);
        EXPECT_EQ(off.activeSelf(), !flag);
    }
}

TEST_F(LaserBeamPartsTest, LineProgressRunsAgainstTheClampedPercent) {
    GameObject& go = world.CreateGameObject("line");
    auto& line = go.AddComponent<LineRenderer>();
    // The material has to be in place before the controller is added: the controller already holds
    // its copy right after AddComponent, with no tick in between.
    line.material = shared;
    auto& controller = go.AddComponent<LineController>();
    ASSERT_EQ(controller.lineRenderer, &line);
    ASSERT_NE(controller.lineMaterial, nullptr);
    EXPECT_NE(controller.lineMaterial, shared);
    EXPECT_EQ(line.material, controller.lineMaterial);
    EXPECT_EQ(controller.lineMaterial->GetFloat(LineController::kLinePercentProperty), 1)
        << "a new line starts hidden";

    struct Case {
        float percent, progress;
    } cases[] = {{0.25f, 0.75f}, {1, 0}, {1.5f, 0}, {-0.5f, 1}, {0, 1}, {0.9f, 0.1f}};
    // Progress is 1 minus the percent held to 0..1: 0.25 gives 0.75, 1.5 is held at 1 and gives 0,
    // and -0.5 is held at 0 and gives 1.
    for (const Case& c : cases) {
        controller.SetPercent(c.percent);
        EXPECT_NEAR(controller.lineMaterial->GetFloat(LineController::kLinePercentProperty), c.progress,
                    1e-6f)
            << "percent " << c.percent;
    }
    EXPECT_FALSE(shared->HasProperty(LineController::kLinePercentProperty));

    // The positions pass through to the LineRenderer, whose count has to follow the new list.
    controller.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}});
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.positions[2], Vector3(1, 2, 0));
}

}  // namespace
}  // namespace ws
