// The drawn wood grain, looked at pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/catalogue/wood_grain.h"

namespace ws {
namespace {

// A ring ends where latewood gives way to the next ring's earlywood. Drawn as a one-pixel drop,
// that edge lands on whole pixels and magnified on a log it shows as a staircase wherever the
// rings run aslant. Drawn right, no step between neighbours comes near the whole way from dark
// to light.
TEST(WoodGrainTest, RingEdgesFallOffOverMoreThanOnePixel) {
    struct Case {
        const char* what;
        float ringSpacing, ringSharpness, figure;
    } cases[] = {
        {"straight crisp rings", 0.08f, 1, 0},
        {"wandering crisp rings", 0.06f, 0.85f, 0.3f},
        {"soft rings", 0.1f, 0.3f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WoodGrain grain;
        grain.light = Color(1, 1, 1, 1);
        grain.dark = Color(0, 0, 0, 1);
        grain.ringSpacing = c.ringSpacing;
        grain.ringSharpness = c.ringSharpness;
        grain.figure = c.figure;
        grain.pores = 0;
        grain.noise = 0;
        const Image img = MakeWoodGrainImage(grain, 128);
        float steepest = 0;
        for (int x = 0; x < img.width; ++x)
            for (int y = 0; y < img.height; ++y) {
                const float here = img.GetPixel(x, y).r, next = img.GetPixel(x, (y + 1) % img.height).r;
                steepest = std::max(steepest, std::abs(next - here));
            }
        EXPECT_LT(steepest, 0.75f);
        // And the rings are still there to see.
        EXPECT_GT(steepest, 0.2f);
    }
}

}  // namespace
}  // namespace ws
