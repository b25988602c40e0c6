/*
 * Drives the popup show and hide animations on a bare frame and checks scale, fade, background dim
 * and touchability at chosen moments. Both animations work on the same main rect, canvas group and
 * background image, so the last test cuts one short with the other.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "screens/popup_ui.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

struct PopupUITest : ScreenFixture {
    PopupFrame frame;
    PopupUI* popup = nullptr;

    void SetUp() override {
        frame = MakePopupFrame(world, nullptr, "Popup", 10, Vector2(600, 600), TextKey{"popup", "POPUP"});
        popup = &frame.canvas->gameObject().AddComponent<PopupUI>();
        // Starting inactive means that IsShowing can turn true in the first test only through
        // PlayShowAnimation itself.
        frame.canvas->gameObject().SetActive(false);
        Frame();
    }
    // The last argument is the alpha at which the background dim ends.
    void PlayShow() { popup->PlayShowAnimation(frame.main, frame.canvasGroup, frame.backgroundImage, 0.75f); }
    float scale() const { return frame.main->transform().localScale().x; }
};

TEST_F(PopupUITest, ShowAnimationTakesNoTapsUntilOpaque) {
    frame.canvasGroup->alpha = 0;
    PlayShow();
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_FLOAT_EQ(scale(), PopupUI::kShowScaleFrom);
    EXPECT_FALSE(frame.canvasGroup->interactable);
    EXPECT_FLOAT_EQ(frame.backgroundImage->color.a, 0);

    RunFor(0.1);
    EXPECT_FALSE(frame.canvasGroup->interactable) << "still fading in";
    // This makes 0.25 s in all, enough for the fade and the dim; the scale is checked only at 0.45
    // s.
    RunFor(0.15);
    EXPECT_TRUE(frame.canvasGroup->interactable);
    EXPECT_FLOAT_EQ(frame.canvasGroup->alpha, 1);
    EXPECT_NEAR(frame.backgroundImage->color.a, 0.75f, 1e-4);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(PopupUITest, HideAnimationEndsInactiveAndTouchable) {
    PlayShow();
    RunFor(0.5);
    popup->PlayHideAnimation(frame.main, frame.canvasGroup, frame.backgroundImage);
    EXPECT_FALSE(frame.canvasGroup->interactable);
    // The hide gives the dim its own starting alpha at once, before a frame has run.
    EXPECT_FLOAT_EQ(frame.backgroundImage->color.a, PopupUI::kHideBackgroundFrom);
    RunFor(0.25);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_TRUE(frame.canvasGroup->interactable) << "ready for the next show";
    EXPECT_FLOAT_EQ(frame.canvasGroup->alpha, 0);
}

TEST_F(PopupUITest, ShownAgainWhileTheHideRunsStaysUp) {
    PlayShow();
    RunFor(0.5);
    popup->Hide();
    popup->PlayHideAnimation(frame.main, frame.canvasGroup, frame.backgroundImage);
    // Well short of the 0.25 s after which the hide test finds the popup inactive, so the hide is
    // still running when Show cuts in.
    RunFor(0.05);
    popup->Show();
    PlayShow();
    // Long enough to pass both the time the old hide would have ended and the end of the new show.
    RunFor(0.6);
    EXPECT_TRUE(popup->IsShowing()) << "the old hide must not switch the popup off at its end";
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FLOAT_EQ(frame.canvasGroup->alpha, 1);
    EXPECT_TRUE(frame.canvasGroup->interactable);
}

}  // namespace
}  // namespace ws
