/*
 * Checks three menu buttons in a running UI world: a try-it button that comes and goes with the
 * player's money, a start button whose face changes size, and a vibration switch. The tests build
 * their widgets on the canvas made in SetUp, change something through the profile, a tap or
 * SetActive, and then read the views' public fields.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/button_select_mode.h"
#include "screens/button_try_it.h"
#include "screens/button_vibration.h"
#include "screens/main_menu_view.h"
#include "screens/ui_kit.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

struct MenuButtonsTest : ScreenFixture {
    Canvas* canvas = nullptr;
    void SetUp() override { canvas = &MakeCanvas(); }
};

TEST_F(MenuButtonsTest, TryItShowsOnlyWhileTheLaserIsOutOfReach) {
    ButtonSelectMode& laser = MakeButtonSelectMode(world, &canvas->transform(), "Button Laser", Vector2(0),
                                                   Palette::blue, Texts::kModeLaser, {Texts::kValue, {"2000"}});
    ButtonTryIt& tryIt = MakeButtonTryIt(world, &laser.transform());
    // The list crosses the limit in both directions: 1999 shows the button, 2000 already hides it,
    // and the second 1999 comes after 5000 to prove that the button returns when the money drops
    // again.
    for (auto [money, showing] :
         {std::pair{1999, true}, {2000, false}, {5000, false}, {1999, true}, {0, true}}) {
        SCOPED_TRACE(money);
        profile().OverrideMoney(money);
        Frame();
        EXPECT_EQ(tryIt.IsShowing(), showing);
        EXPECT_EQ(tryIt.targetIsActive, showing);
        EXPECT_EQ(tryIt.target->activeSelf(), showing);
    }
}

// The start button's face breathes and its glow pulses with it, but a tap lands on the button
// exactly where the button is at rest, whatever the face's size at that moment.
TEST_F(MenuButtonsTest, TheStartButtonBreathesWhileItsTapAreaKeepsItsSize) {
    MainMenuView& view = MakeMainMenuView(world, &canvas->transform(), "Button Woodturning", Texts::kPlay, Vector2(0));
    Text* caption = UIKit::ButtonCaption(*view.startButton);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "PLAY");
    int taps = 0;
    view.startButton->onClick.Add([&taps] { ++taps; });
    Frame();
    // Corners 0 and 2 are diagonal opposites, so the mean of their y is the vertical middle and
    // rest[2].x is the right edge that both taps are measured from.
    const auto rest = RectTransform::Of(view.startButton->gameObject()).GetWorldCorners();
    const float middle = (rest[0].y + rest[2].y) / 2;
    // The cap of 400 frames keeps a breath that never reaches its limit from hanging the test; the
    // helper itself reports nothing when it gives up.
    auto runUntil = [&](auto done) {
        for (int i = 0; i < 400 && !done(); ++i) Frame();
    };
    // Frames come in steps and can pass over the exact peak, so coming within 0.001 of it is
    // enough.
    runUntil([&] { return view.startButtonTransform->localScale().x > 1 + MainMenuView::kBreath - 0.001f; });
    EXPECT_NEAR(view.glowTextImage->color.a, MainMenuView::kGlowAlpha, 0.01f) << "brightest at the largest";
    EXPECT_EQ(RectTransform::Of(view.startButton->gameObject()).GetWorldCorners(), rest);
    Tap(Vector2(rest[2].x + 4, middle));  // under the grown face, outside the button
    EXPECT_EQ(taps, 0);
    runUntil([&] { return view.startButtonTransform->localScale().x < 1 - MainMenuView::kBreath + 0.001f; });
    EXPECT_LT(view.glowTextImage->color.a, 0.01f) << "dark at the smallest";
    Tap(Vector2(rest[2].x - 4, middle));  // inside the button, outside the shrunk face
    EXPECT_EQ(taps, 1);
}

TEST_F(MenuButtonsTest, VibrationButtonShowsTheSwitchAsItIsWhenItComesBack) {
    ButtonVibration& button = MakeButtonVibration(world, &canvas->transform());
    // The fixture has just loaded the settings from a fresh preferences folder, so the switch
    // starts on and one tap turns it off.
    EXPECT_EQ(button.image->sprite, button.spriteOn);
    ASSERT_TRUE(TapOn("Button Vibration"));
    EXPECT_FALSE(OptionSetting::vibrateEnabled);
    EXPECT_EQ(button.image->sprite, button.spriteOff);
    // Hidden around a level and shown again before the switch was ever saved.
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    EXPECT_EQ(button.image->sprite, button.spriteOff);
    // The second argument is the default for a missing key, so this holds whether nothing was
    // stored or a 1 was; a stored 0 would fail.
    EXPECT_EQ(prefs->GetInt(OptionSetting::kVibrateKey, 1), 1)
        << "not saved yet: only the switch in memory is off";
}

}  // namespace
}  // namespace ws
