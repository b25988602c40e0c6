#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "screens/button_select_mode.h"
#include "screens/button_try_it.h"
#include "screens/button_vibration.h"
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

TEST_F(MenuButtonsTest, VibrationButtonShowsTheSwitchAsItIsWhenItComesBack) {
    ButtonVibration& button = MakeButtonVibration(world, &canvas->transform());
    EXPECT_EQ(button.image->sprite, button.spriteOn);
    ASSERT_TRUE(TapOn("Button Vibration"));
    EXPECT_FALSE(OptionSetting::vibrateEnabled);
    EXPECT_EQ(button.image->sprite, button.spriteOff);
    // Hidden around a level and shown again before the switch was ever saved.
    button.gameObject().SetActive(false);
    button.gameObject().SetActive(true);
    EXPECT_EQ(button.image->sprite, button.spriteOff);
    EXPECT_EQ(prefs->GetInt(OptionSetting::kVibrateKey, 1), 1)
        << "not saved yet: only the switch in memory is off";
}

}  // namespace
}  // namespace ws
