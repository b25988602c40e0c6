// The top row of controls moves below a notch, by the share of the screen the notch takes.
#include "screens/avoid_safe_area.h"

#include <gtest/gtest.h>

#include "engine/context.h"
#include "engine/device/safe_area.h"
#include "screens/ui_kit.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

using AvoidSafeAreaTest = ScreenFixture;

TEST_F(AvoidSafeAreaTest, TheTopRowMovesBelowTheNotch) {
    struct Case {
        float insetTop, insetBottom;
        float ratio;
        float rowY;  // reference units from the top edge
    };
    // On 720 x 1280 the canvas is 1920 units high: 64 pixels of notch are 96 units.
    const Case cases[] = {
        {0, 0, 0, -100},
        {64, 0, 0.05f, -196},
        {64, 40, 0.05f, -196},  // the bottom inset is not the top row's business
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.insetTop);
        Context run;  // the ratio is worked out once a run
        SafeArea::SetInsets(c.insetTop, c.insetBottom);
        Canvas& canvas = UIKit::MakeCanvas(world, nullptr, "HUD", 0);
        RectTransform& row = UIKit::MakeTopRow(world, &canvas.transform(), "Top Row", 100);
        Frame();
        EXPECT_NEAR(AvoidSafeArea::GetUnsafeAreaRatio(world.input().screenSize), c.ratio, 1e-5f);
        EXPECT_NEAR(row.anchoredPosition.y, c.rowY, 1e-3f);
        world.Destroy(canvas.gameObject());
        Frame();
    }
}

TEST_F(AvoidSafeAreaTest, ABarGrowsIntoTheNotchWhenAskedTo) {
    SafeArea::SetInsets(128, 0);  // a tenth of the screen: 192 units
    Canvas& canvas = UIKit::MakeCanvas(world, nullptr, "HUD", 0);
    RectTransform& bar =
        UIKit::MakeRect(world, &canvas.transform(), "Bar", Vector2(0, 860), Vector2(1080, 200));
    AvoidSafeArea& avoid = bar.gameObject().AddComponent<AvoidSafeArea>();
    avoid.sizeRatio = 0.5f;
    Frame();
    EXPECT_NEAR(bar.sizeDelta.y, 200 + 96, 1e-3f);
    EXPECT_NEAR(bar.anchoredPosition.y, 860, 1e-3f) << "position stays unless asked";
}

}  // namespace
}  // namespace ws
