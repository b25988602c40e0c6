/*
 * Checks how a canvas turns the drawable's size in pixels into a scale factor and a size in
 * reference units, for a 1080 x 1920 layout. Two table tests cover the modes, one blending the
 * width and height ratios and one taking the smaller. A third resizes the drawable between frames
 * and checks that an anchored rect follows.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

// One drawable and its expected result. The sizes are tied together: canvas is screen divided by
// scale, so 720 x 1600 at 2/3 gives 1080 x 2400. The Expand test ignores match.
struct ScaleCase {
    Vector2 screen;
    float match;
    float scale;
    Vector2 canvas;
};

TEST(CanvasScalerTest, BlendsWidthAndHeightInLogSpace) {
    // The 0.5 wide case is where a linear blend would give 0.78 instead of 2/3.
    const ScaleCase cases[] = {
        {{720, 1280}, 0, 2.0f / 3, {1080, 1920}},    {{720, 1280}, 1, 2.0f / 3, {1080, 1920}},
        {{1080, 1920}, 0, 1, {1080, 1920}},          {{1280, 720}, 0, 1280.0f / 1080, {1080, 607.5f}},
        {{1280, 720}, 1, 0.375f, {3413.333f, 1920}}, {{1280, 720}, 0.5f, 2.0f / 3, {1920, 1080}},
        {{720, 1600}, 0, 2.0f / 3, {1080, 2400}},
    };
    // For 1280 x 720 the ratios are 1280/1080 = 1.185 and 720/1920 = 0.375. Halfway in log space
    // is their geometric mean, sqrt(1.185 * 0.375) = 2/3.
    for (const ScaleCase& c : cases) {
        ManualClock clock;
        World world(&clock);
        world.input().screenSize = c.screen;
        GameObject& go = CreateUIObject(world, "Canvas", nullptr);
        Canvas& canvas = go.AddComponent<Canvas>();
        canvas.matchWidthOrHeight = c.match;
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.canvasSize().x, c.canvas.x, 0.05f);
        EXPECT_NEAR(canvas.canvasSize().y, c.canvas.y, 0.05f);
        // The canvas root covers the drawable exactly.
        auto corners = go.GetComponent<RectTransform>()->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, both in drawable pixels.
        EXPECT_NEAR(corners[0].x, 0, 1e-3f);
        EXPECT_NEAR(corners[0].y, 0, 1e-3f);
        EXPECT_NEAR(corners[2].x, c.screen.x, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.screen.y, 1e-2f);
    }
}

TEST(CanvasScalerTest, ExpandKeepsTheWholeReferenceLayoutOnScreen) {
    // A tall phone gains height, a tablet width; the 1080 x 1920 layout always fits inside.
    const ScaleCase cases[] = {
        {{1080, 2400}, 0, 1, {1080, 2400}},
        {{720, 1280}, 0, 2.0f / 3, {1080, 1920}},
        {{1200, 1600}, 0, 1600.0f / 1920, {1440, 1920}},
        {{1280, 720}, 0, 0.375f, {3413.333f, 1920}},
    };
    // The smaller ratio wins: 1200 x 1600 gives 1.111 and 0.833, so the scale is 0.833 and the
    // spare width shows up as 1440 units.
    for (const ScaleCase& c : cases) {
        ManualClock clock;
        World world(&clock);
        world.input().screenSize = c.screen;
        Canvas& canvas = CreateUIObject(world, "Canvas", nullptr).AddComponent<Canvas>();
        canvas.scaleMode = CanvasScaleMode::Expand;
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.canvasSize().x, c.canvas.x, 0.05f);
        EXPECT_NEAR(canvas.canvasSize().y, c.canvas.y, 0.05f);
    }
}

using CanvasTest = UIFixture;

TEST_F(CanvasTest, FollowsAResizedDrawable) {
    Canvas& canvas = MakeCanvas();
    RectTransform& corner = MakeRect(canvas.transform(), Vector2(0), Vector2(100, 100));
    // Anchors and pivot at (1, 1) with no offset pin the rect's upper right corner to the
    // canvas's.
    corner.anchorMin = corner.anchorMax = corner.pivot = Vector2(1, 1);
    Frame();
    EXPECT_NEAR(corner.GetWorldCorners()[2].x, 720, 1e-3f);
    world.input().screenSize = Vector2(1080, 2340);
    Frame();
    auto c = corner.GetWorldCorners();
    EXPECT_NEAR(c[2].x, 1080, 1e-3f);
    EXPECT_NEAR(c[2].y, 2340, 1e-3f);
    EXPECT_NEAR(c[2].x - c[0].x, 100, 1e-3f) << "scale 1 at a 1080-wide drawable";
}

}  // namespace
}  // namespace ws
