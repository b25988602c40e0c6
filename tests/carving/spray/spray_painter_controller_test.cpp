// The spray can of the stencil steps: its colour through the gradient's cycle, and the buzz that
// runs only while it sprays, with vibration switched on.
#include <gtest/gtest.h>

#include "carving/spray/spray_painter_controller.h"
#include "core/profile/option_setting.h"
#include "engine/device/haptics.h"
#include "engine/render/material.h"
#include "engine/world.h"

namespace ws {
namespace {

struct SprayPainterControllerTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    SprayPainterController* can = nullptr;

    SprayPainterControllerTest() {
        can = &world.CreateGameObject("Spray Can").AddComponent<SprayPainterController>();
        can->material = std::make_shared<Material>("spray_brush");
        can->particleMaterials = {std::make_shared<Material>("particle")};
    }
    ~SprayPainterControllerTest() override { OptionSetting::vibrateEnabled = true; }
    void Frame(double dt = 1.0 / 60) {
        clock.Advance(dt);
        world.Tick();
    }
};

TEST_F(SprayPainterControllerTest, TheCanBuzzesOnlyWhileSprayingWithVibrationOn) {
    struct Case {
        const char* name;
        bool spraying;
        bool vibration;
        bool buzzes;
    };
    const Case cases[] = {
        {"spraying", true, true, true},
        {"resting", false, true, false},
        {"spraying, vibration off", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OptionSetting::vibrateEnabled = c.vibration;
        world.Get<Haptics>().Cancel();
        can->SetSprayActive(c.spraying);
        Frame(0.002);  // well inside one buzz
        EXPECT_EQ(world.Get<Haptics>().active(), c.buzzes);
        if (c.buzzes) {
            EXPECT_EQ(world.Get<Haptics>().pattern().back(), OptionSetting::sprayVibrationMilliseconds);
        }
        can->SetSprayActive(false);
    }
}

TEST_F(SprayPainterControllerTest, TheColourRunsThroughTheGradientAndTheMistIsABrighterShade) {
    const Color red(0.5f, 0, 0, 1), blue(0, 0, 0.5f, 1);
    can->SetColor(Gradient({{Vector3(red), 0}, {Vector3(blue), 1}}, {{1, 0}, {1, 1}}));
    EXPECT_EQ(can->material->GetColor("_Color"), red);
    EXPECT_NEAR(can->particleMaterials[0]->GetColor("_Color").r, 0.5f * 1.04f, 1e-5f);
    // Half-way through the cycle the brush carries the gradient's middle, then it starts again.
    auto drawFrames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            can->OnPreDraw(Matrix4x4(1));
            Frame();
        }
    };
    drawFrames(30);
    EXPECT_NEAR(can->material->GetColor("_Color").b, 0.25f, 0.02f);
    drawFrames(35);
    EXPECT_LT(can->time, 0.1f);
}

}  // namespace
}  // namespace ws
