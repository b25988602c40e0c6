/*
 * Drives a slider and a scroll view with simulated touches and checks the values, anchors and
 * positions that result. Layout is given in reference units, which Px turns into drawable pixels;
 * at this fixture's scale of 2/3, 200 pixels are 300 units. Touches take effect as frames run, so
 * the tests call Frame or Settle after moving or lifting the finger and before reading state. Each
 * fixture builds its control by hand in SetUp.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ws {
namespace {

struct SliderTest : UIFixture {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    // The track runs from x = -300 to 300 reference units, at y = 0.
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        UIImage& track = MakeImage(canvas.transform(), Vector2(0), Vector2(600, 60), "track");
        slider = &track.gameObject().AddComponent<Slider>();
        fill = &MakeImage(track.transform(), Vector2(0), Vector2(0), "fill").rectTransform();
        RectTransform& area = MakeRect(track.transform(), Vector2(0), Vector2(0), "handle area");
        // The area fills the track, so the handle's anchors are fractions of the track's width.
        area.Stretch();
        handle = &MakeImage(area.transform(), Vector2(0), Vector2(60, 60), "handle").rectTransform();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->minValue = 10;
        slider->maxValue = 20;
        // Set after the range, so that 15 is already inside the bounds the slider holds its value
        // to.
        slider->SetValue(15);
        Frame();
    }
};

TEST_F(SliderTest, DragSetsTheValueWithinBounds) {
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    // From the middle to three quarters along, then well past the end.
    Drag(Px(Vector2(0, 0)), Px(Vector2(150, 0)), 4, false);
    // x = 150 is 450 of the track's 600 units from its left end, so 0.75 along: 10 + 0.75 * 10 =
    // 17.5.
    EXPECT_NEAR(slider->value(), 17.5f, 1e-3f);
    EXPECT_NEAR(fill->anchorMax.x, 0.75f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin.x, 0.75f, 1e-4f);
    // The finger is still down from the drag above. At y = 40 it is also off the track, which
    // reaches only 30 units up, and the slider keeps following it.
    Move(Px(Vector2(900, 40)));
    Frame();
    EXPECT_EQ(slider->value(), 20);
    Up(Px(Vector2(900, 40)));
    Frame();
    Drag(Px(Vector2(0, 0)), Px(Vector2(-900, 0)));
    EXPECT_EQ(slider->value(), 10);
    ASSERT_FALSE(seen.empty());
    for (float v : seen) {
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 20);
    }
    // The handle sits on the value in drawable pixels too.
    auto c = handle->GetWorldCorners();
    // At the minimum the handle's centre lies on the track's left end, x = -300, half of it
    // hanging over the edge.
    EXPECT_NEAR((c[0].x + c[2].x) / 2, Px(Vector2(-300, 0)).x, 1e-2f);
}

TEST_F(SliderTest, TapJumpsAndWholeNumbersRound) {
    slider->wholeNumbers = true;
    slider->direction = SliderDirection::RightToLeft;
    Tap(Px(Vector2(-200, 0)));  // a sixth from the left: five sixths from the right
    // Five sixths of the range gives 18.33, which rounds to 18. The fill follows the rounded
    // value: 0.8 of the track, measured from the right, so it begins at 0.2.
    EXPECT_EQ(slider->value(), 18);
    EXPECT_NEAR(fill->anchorMin.x, 0.2f, 1e-4f);
    EXPECT_EQ(fill->anchorMax.x, 1);
    slider->interactable = false;
    // If the slider still listened, this tap near the low end would bring the value down to 11.
    Tap(Px(Vector2(250, 0)));
    EXPECT_EQ(slider->value(), 18);
}

struct ScrollTest : UIFixture {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* item = nullptr;
    int clicks = 0;
    // An 800 x 1000 window over a 800 x 3000 list that starts at its top.
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        UIImage& view = MakeImage(canvas.transform(), Vector2(0), Vector2(800, 1000), "viewport");
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // The width of 0 is added to the anchors' span, so stretched from 0 to 1 the content is as
        // wide as the window.
        content = &MakeRect(view.transform(), Vector2(0), Vector2(0, 3000), "content");
        content->anchorMin = Vector2(0, 1);
        content->anchorMax = Vector2(1, 1);
        // With pivot and anchors at the top, anchoredPosition.y is 0 at the start of the list and
        // grows as it scrolls towards the end.
        content->pivot = Vector2(0.5f, 1);
        scroll->content = content;
        UIImage& row = MakeImage(content->transform(), Vector2(0, -100), Vector2(600, 150), "row");
        row.rectTransform().anchorMin = row.rectTransform().anchorMax = Vector2(0.5f, 1);
        item = &row.gameObject().AddComponent<Button>();
        item->onClick.Add([this] { ++clicks; });
        Frame();
    }
    // Runs frames with no new touch, giving a glide or a spring time to play out.
    void Settle(int frames = 120) {
        for (int i = 0; i < frames; ++i) Frame();
    }
};

TEST_F(ScrollTest, DragScrollsAndCancelsTheClickUnderneath) {
    // The row's centre is 100 units below the list's top, which is the window's top (y = 500).
    Vector2 row = Px(Vector2(0, 400));
    Drag(row, row + Vector2(0, 200), 10, false);
    EXPECT_FALSE(item->isPressed()) << "the list took the press over";
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-2f)
        << "the list follows the finger: 200 px is 300 units";
    // 1 is the top and 0 the bottom, over the 3000 - 1000 = 2000 units that can scroll; 300 units
    // down gives 0.85.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 2000, 1e-3f);
    Up(row + Vector2(0, 200));
    Frame();
    // The finger lifts where no click may follow, because the press was taken from the button
    // during the drag.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, ElasticEndSpringsBackAndClampedEndHolds) {
    Vector2 mid = Px(Vector2(0, 0));
    Drag(mid, mid - Vector2(0, 300), 10, false);  // pulls the top of the list down into the window
    float stretched = content->anchoredPosition.y;
    EXPECT_LT(stretched, 0);
    // The finger went 300 pixels, or 450 units, which is what the list would have moved without
    // resistance.
    EXPECT_GT(stretched, -450) << "a pull past the end moves less than the finger";
    Up(mid - Vector2(0, 300));
    Settle();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3f);

    scroll->movementType = ScrollMovement::Clamped;
    Drag(mid, mid - Vector2(0, 300), 10);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3f);
    // A long fling the other way stops hard at the bottom end.
    Drag(mid - Vector2(0, 300), mid + Vector2(0, 500), 2);
    Settle();
    // The drag covers 800 pixels, or 1200 units; the rest of the way to 2000 comes from the glide
    // after release.
    EXPECT_NEAR(content->anchoredPosition.y, 2000, 1e-2f);
    EXPECT_EQ(scroll->velocity, Vector2(0));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollTest, FlingGlidesOnAndSlowsDown) {
    Vector2 mid = Px(Vector2(0, 0));
    Drag(mid, mid + Vector2(0, 150), 3);
    float released = content->anchoredPosition.y;
    EXPECT_GT(scroll->velocity.y, 0);
    Frame();
    float v1 = scroll->velocity.y;
    Settle(30);
    EXPECT_GT(content->anchoredPosition.y, released) << "keeps moving after the finger lifts";
    EXPECT_LT(scroll->velocity.y, v1);
    Settle(600);
    // An exact comparison: the speed must be cut to zero at some point, not merely shrink towards
    // it.
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContentAndClipsIt) {
    scroll->SetNormalizedPosition(Vector2(0, 0.25f));
    // (1 - 0.25) * 2000 = 1500 units. The row, whose centre began 100 below the window's top, is
    // now 1400 above it.
    EXPECT_NEAR(content->anchoredPosition.y, 1500, 1e-2f);
    Frame();
    // The row scrolled out of the window: neither tappable nor drawn.
    EXPECT_EQ(world.Get<UISystem>().Raycast(Px(Vector2(0, 400))), scroll->GetComponent<Graphic>());
    UIDrawList list = Draw();
    EXPECT_EQ(list.vertices.size(), 4u) << "only the viewport's own quad";
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_TRUE(list.commands[0].clip);
    Rect clip = list.commands[0].clipRect;
    // The clip is the viewport's rectangle in drawable pixels, not in reference units, so its 800
    // x 1000 is scaled by 2/3 as well.
    EXPECT_NEAR(clip.x, Px(Vector2(-400, -500)).x, 1e-2f);
    EXPECT_NEAR(clip.y, Px(Vector2(-400, -500)).y, 1e-2f);
    EXPECT_NEAR(clip.width, 800 * 2.0f / 3, 1e-2f);
    EXPECT_NEAR(clip.height, 1000 * 2.0f / 3, 1e-2f);

    scroll->SetNormalizedPosition(Vector2(0, 1));
    Frame();
    list = Draw();
    EXPECT_EQ(list.vertices.size(), 8u) << "the row is back in the window";
    EXPECT_EQ(list.commands.size(), 1u) << "same texture and clip: one draw";
    EXPECT_EQ(world.Get<UISystem>().Raycast(Px(Vector2(0, 400))), item->GetComponent<Graphic>());
}

}  // namespace
}  // namespace ws
