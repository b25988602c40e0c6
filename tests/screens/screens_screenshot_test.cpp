// Renders the menu screens side by side into one picture for a look by eye, and each screen on its
// own beside it ("<name>-1.png"...). Runs only when WOODSHOP_SCREENS_SHOT names the PNG to write.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_renderer.h"
#include "engine/math/random.h"
#include "engine/platform/gl_window.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "screens/button_select_mode.h"
#include "screens/button_try_it.h"
#include "screens/button_vibration.h"
#include "screens/cash_info_view.h"
#include "screens/loading_view.h"
#include "screens/main_menu_view.h"
#include "screens/notification_view.h"
#include "screens/rate_popup.h"
#include "screens/setting_view.h"
#include "screens/transition_image.h"
#include "screens/ui_kit.h"
#include "screens/woodturning_offer_view.h"
#include "services/ads_manager.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

// Packs a name and its outline points into the shared, constant form that OfferData takes; this
// has nothing to do with the player's profile() in the fixture.
std::shared_ptr<const PatternConstructor> Profile(const char* name, std::vector<Vector2> points) {
    return std::make_shared<const PatternConstructor>(PatternConstructor{name, std::move(points)});
}

// All screens are built in one world and captured one after another. A capture draws whatever is
// active, so each popup is hidden before the next one is shown.
TEST_F(ScreenFixture, ScreensScreenshot) {
    const char* path = std::getenv("WOODSHOP_SCREENS_SHOT");
    if (!path) GTEST_SKIP() << "set WOODSHOP_SCREENS_SHOT to the PNG to write";
    const Vector2Int size(540, 960);
    // The window must live until the last capture, since drawing and reading back pixels both need
    // its GL context.
    auto window = GLWindow::CreateForTests(size.x, size.y);
    if (!window) GTEST_SKIP() << "no GL context here";
    // Set before the canvases are made, and equal to the size that capture draws and reads back.
    world.input().screenSize = Vector2(size);
    AdsManager::Instance(world);

    Canvas& menu = UIKit::MakeCanvas(world, nullptr, "Main Menu UI", 0);
    Transform* root = &menu.transform();
    UIKit::MakeStretched(world, root, "Backdrop").gameObject().AddComponent<UIImage>().sprite =
        world.Get<UIKitSprites>().backdrop();
    MakeMainMenuView(world, root, "Button Woodturning", Texts::kPlay);
    ButtonSelectMode& laser = MakeButtonSelectMode(world, root, "Button Laser", Vector2(-200, -640),
                                                   Palette::blue, Texts::kModeLaser, {Texts::kValue, {"2000"}});
    MakeButtonTryIt(world, &laser.transform());
    ButtonSelectMode& carve = MakeButtonSelectMode(world, root, "Button Carving", Vector2(200, -640),
                                                   Palette::purple, Texts::kModeCarving, {Texts::kDayN, {"3"}});
    // One locked and one unlocked button, so that both looks are in the picture.
    carve.SetUnlocked(false);
    laser.SetUnlocked(true);
    CashInfoView& cash = MakeCashInfoView(world, root);
    MakeButtonVibration(world, root);
    NotificationView& noti = MakeNotificationView(world, nullptr);
    SettingView& settings = MakeSettingView(world, nullptr);
    RatePopup& rate = MakeRatePopup(world, nullptr);
    WoodturningOfferView& offers = MakeWoodturningOfferView(world, nullptr);
    LoadingView& loading = MakeLoadingView(world, nullptr);
    MakeTransitionImage(world, nullptr);

    profile().OverrideMoney(1250);
    // The counter was built before the money was overridden, so it is refreshed by hand to show
    // 1250.
    cash.UpdateCash();
    const std::shared_ptr<const PatternConstructor> shapes[] = {
        Profile("vase", {{0, 0.5f}, {0.4f, 0.9f}, {1.2f, 1.0f}, {2.0f, 0.45f}, {2.6f, 0.35f}, {3, 0.6f}}),
        Profile("pawn", {{0, 1},
                         {0.3f, 1},
                         {0.5f, 0.6f},
                         {1.6f, 0.35f},
                         {1.8f, 0.7f},
                         {2.0f, 0.3f},
                         {2.2f, 0.55f},
                         {2.6f, 0.55f},
                         {2.9f, 0.2f}}),
        Profile("bowl", {{0, 0.5f}, {0.3f, 0.5f}, {0.5f, 1.2f}, {1.0f, 1.6f}, {1.4f, 1.7f}}),
        Profile("candle", {{0, 0.9f}, {0.2f, 0.9f}, {0.3f, 0.4f}, {2.5f, 0.35f}, {2.7f, 0.6f}, {2.9f, 0.6f}}),
    };
    // The first value runs 150, 167, 184 and then 500 for the last offer.
    for (int i = 0; i < 4; ++i) offers.SetOfferData(i, OfferData{i == 3 ? 500 : 150 + 17 * i, i, shapes[i]});

    // Five slots of 540 pixels make the sheet 2700 wide, one for each capture from 0 to 4.
    Image sheet(size.x * 5, size.y);
    // Lets 0.6 s pass so that animations can settle, then draws the world, copies the shot into
    // its slot and saves it on its own as well. Slot 2, for example, starts at x = 1080.
    auto capture = [&](int slot) {
        RunFor(0.6);
        FrameRenderer renderer;
        renderer.Draw(world, size);
        Image shot = Graphics::ReadScreenshot(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) sheet.SetPixel(slot * size.x + x, y, shot.GetPixel(x, y));
        std::string single(path);
        // Cuts the path at its last dot and numbers from 1, so "menu.png" becomes "menu-1.png" for
        // slot 0; a path without a dot is kept whole.
        single = single.substr(0, single.rfind('.')) + "-" + std::to_string(slot + 1) + ".png";
        EXPECT_TRUE(shot.SavePng(single));
    };
    noti.Show("NOT ENOUGH COINS");
    // With the 0.6 s inside capture the message is 0.7 s old in the picture.
    RunFor(0.1);
    capture(0);
    settings.Show();
    // Flipped only for the picture and flipped back after the capture.
    settings.ToggleMusic();
    capture(1);
    settings.ToggleMusic();
    settings.Hide();
    rate.Show();
    RunFor(0.1);
    rate.SelectStar(3);
    capture(2);
    rate.Hide();
    offers.Show();
    capture(3);
    offers.Hide();
    // The fixed seed repeats the loading screen's random choices from run to run. The view keeps a
    // pointer to this local, so it has to outlive the frames run below.
    Random random(3);
    loading.random = &random;
    loading.OpenAsStartLoading();
    // Together with the wait in capture, the picture shows the loading screen 3 s after it opened.
    RunFor(2.4);
    capture(4);
    ASSERT_TRUE(sheet.SavePng(path));
}

}  // namespace
}  // namespace ws
