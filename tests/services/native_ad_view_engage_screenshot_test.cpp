// Renders the engagement view over the simulated networks' banner for a look by eye: during its
// countdown ("<name>-1.png") and once it can be closed ("<name>-2.png"), side by side in <name>.
// Runs only when WOODSHOP_ENGAGE_SHOT names the PNG to write.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/app/frame_renderer.h"
#include "engine/platform/gl_window.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/world.h"
#include "services/ads_manager.h"
#include "services/native_ad_view_engage.h"
#include "services/simulated_ad_network.h"

namespace ws {
namespace {

TEST(NativeAdViewEngageScreenshot, DuringAndAfterTheCountdown) {
    const char* path = std::getenv("WOODSHOP_ENGAGE_SHOT");
    // Skipping instead of failing keeps ordinary test runs green when no picture was asked for.
    if (!path) GTEST_SKIP() << "set WOODSHOP_ENGAGE_SHOT to the PNG to write";
    const Vector2Int size(540, 960);
    auto window = GLWindow::CreateForTests(size.x, size.y);
    if (!window) GTEST_SKIP() << "no GL context here";
    // With a manual clock the countdown passes in simulated frames, without waiting in real time.
    ManualClock clock;
    World world(&clock);
    world.input().screenSize = Vector2(size);
    auto runFor = [&](double seconds) {
        // The small margin absorbs rounding in the repeated additions of 1/60, which could
        // otherwise cause one extra frame.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            clock.Advance(1.0 / 60);
            world.Tick();
        }
    };

    AdsManager& ads = AdsManager::Instance(world);
    ads.SetNetworks(
        std::make_unique<SimulatedAdNetwork>(ads, SimulatedAdNetwork::kChainName, SimulatedAdConfig{}),
        std::make_unique<SimulatedAdNetwork>(ads, SimulatedAdNetwork::kMediationName, SimulatedAdConfig{}));
    ads.Initialize();
    ads.UseBottomBanner();
    ads.SetBannerVisibility(true);
    // The simulated networks need time to initialise; the ASSERT below stops the test if the
    // banner and native ads would be requested too early.
    runFor(1.2);
    ASSERT_TRUE(ads.IsAdMobInitialized());
    ads.UseAdMobAdaptiveBanner("", 0.3f);
    NativeAdViewEngage& engage = NativeAdViewEngage::Instance(world);
    engage.LoadAds();
    engage.Show();
    // Gives the requested ads time to arrive and the view time to open, while staying inside the
    // countdown for the first picture.
    runFor(1.5);
    ASSERT_TRUE(engage.IsShowing());

    // Two screens wide: slot 0 fills x from 0 to 539 and slot 1 from 540 to 1079.
    Image sheet(size.x * 2, size.y);
    auto capture = [&](int slot) {
        FrameRenderer renderer;
        renderer.Draw(world, size);
        Image shot = Graphics::ReadScreenshot(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) sheet.SetPixel(slot * size.x + x, y, shot.GetPixel(x, y));
        std::string single(path);
        // For "shot.png", slot 0 is saved as "shot-1.png" and slot 1 as "shot-2.png". A path
        // without a dot is kept whole, because substr with npos takes everything.
        single = single.substr(0, single.rfind('.')) + "-" + std::to_string(slot + 1) + ".png";
        EXPECT_TRUE(shot.SavePng(single));
    };
    capture(0);
    // The close button appears half a second after the countdown ends, hence the extra 0.5.
    runFor(engage.countdownSeconds + 0.5);
    ASSERT_TRUE(engage.IsCloseButtonShown());
    capture(1);
    ASSERT_TRUE(sheet.SavePng(path));
}

}  // namespace
}  // namespace ws
