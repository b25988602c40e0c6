// Renders the completion screen over a stand-in workshop at four screen shapes, once with the offer
// up and once with the coins in flight, for a look by eye. Runs only when WOODSHOP_COMPLETION_SHOT
// names the folder to write into.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/frame_renderer.h"
#include "engine/platform/gl_window.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/ui/ui_image.h"
#include "services/ads_manager.h"
#include "tests/screens/level_completed/completion_fixture.h"

namespace ws {
namespace {

using LevelCompletedScreenshot = CompletionFixture;

TEST_F(LevelCompletedScreenshot, AtEveryScreenShape) {
    const char* folder = std::getenv("WOODSHOP_COMPLETION_SHOT");
    if (!folder) GTEST_SKIP() << "set WOODSHOP_COMPLETION_SHOT to the folder to write into";
    AdsManager::Instance(world);
    Canvas& scene = UIKit::MakeCanvas(world, nullptr, "Workshop", 0);
    UIKit::MakeStretched(world, &scene.transform(), "Backdrop").gameObject().AddComponent<UIImage>().sprite =
        world.Get<UIKitSprites>().backdrop();
    // The finished piece, roughly where the lathe shows it.
    UIKit::MakePanel(world, &scene.transform(), "Piece", Vector2(0, 40), Vector2(560, 200), Palette::wood);
    profile().OverrideMoney(1250);
    cash.UpdateCash();

    for (Vector2Int size :
         {Vector2Int(1080, 2400), Vector2Int(720, 1280), Vector2Int(1200, 1600), Vector2Int(1280, 720)}) {
        auto window = GLWindow::CreateForTests(size.x, size.y);
        if (!window) GTEST_SKIP() << "no GL context here";
        world.input().screenSize = Vector2(size);
        const std::string name =
            std::string(folder) + "/complete-" + std::to_string(size.x) + "x" + std::to_string(size.y);
        auto capture = [&](const std::string& path) {
            FrameRenderer renderer;
            renderer.Draw(world, size);
            EXPECT_TRUE(Graphics::ReadScreenshot(size).SavePng(path));
        };
        Finish(50, 2);  // two stars of three
        RunFor(4.2);
        capture(name + "-offer.png");
        view.GoNext();
        RunFor(1.2);
        capture(name + "-flight.png");
        RunFor(2);
    }
}

}  // namespace
}  // namespace ws
