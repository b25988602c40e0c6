// A gradient brush runs through its gradient once per cycle while the player paints, and jumps
// back to the start at the end of a cycle rather than wrapping the excess.
#include <gtest/gtest.h>

#include "tests/engine/render/render_test_util.h"
#include "woodturning/painting/brush_color.h"

namespace ws {
namespace {

using testing::Near;

TEST(BrushColorTest, AGradientCyclesOncePerDurationAndJumpsBackToItsStart) {
    BrushColor brush;
    brush.SetColor(Gradient::TwoColor(Colors::Black, Colors::White));
    brush.gradientDuration = 2;
    struct Step {
        float frameTime;
        float grey;  // where along the gradient the stamp lands
    };
    const Step steps[] = {{0.5f, 0.25f}, {0.5f, 0.5f}, {0.5f, 0.75f}, {0.5f, 1}, {0.5f, 0}, {0.4f, 0.2f}};
    for (const Step& s : steps) {
        const Color c = brush.GetColorGradient(s.frameTime);
        EXPECT_TRUE(Near(c, Color(s.grey, s.grey, s.grey, 1), 1e-4f)) << "at paint time " << brush.paintTime;
    }
}

TEST(BrushColorTest, APlainColourIgnoresTimeAndACycleOfNoLengthHoldsItsColour) {
    BrushColor brush;
    brush.SetColor(Colors::Red);
    EXPECT_EQ(brush.GetColorGradient(10), Colors::Red);

    brush.SetColor(Gradient::TwoColor(Colors::Black, Colors::White));
    brush.paintTime = 0.5f;
    for (float duration : {0.0f, -1.0f}) {
        brush.gradientDuration = duration;
        EXPECT_TRUE(Near(brush.GetColorGradient(0.1f), Color(0.5f, 0.5f, 0.5f, 1), 1e-4f)) << duration;
        EXPECT_EQ(brush.paintTime, 0.5f);
    }
    brush.SetColor(Colors::Blue);
    EXPECT_FALSE(brush.colorBrushGradient) << "a colour replaces the gradient";
}

}  // namespace
}  // namespace ws
