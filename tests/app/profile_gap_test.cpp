/*
 * Checks how far a turned outline's radius is from a target's, as a mean along the target's length
 * and as a maximum. Outlines hold the length in x and the radius in y, so the target below is a
 * cylinder of length 4 and radius 2.
 */
#include "app/autoplay/profile_gap.h"

#include <gtest/gtest.h>

namespace ws {
namespace {

TEST(ProfileGapTest, MeasuresTheRadialGapAlongTheTarget) {
    const std::vector<Vector2> target = {{0, 0}, {0, 2}, {4, 2}, {4, 0}};
    struct Case {
        const char* what;
        std::vector<Vector2> turned;
        float mean, max;
    } cases[] = {
        {"on the target", target, 0, 0},
        {"uniformly 0.5 proud", {{-1, 0}, {-1, 2.5f}, {5, 2.5f}, {5, 0}}, 0.5f, 0.5f},
        {"half the length cut to the axis", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 1.0f, 2.0f},
        {"an undercut keeps its outer radius", {{0, 0}, {0, 2}, {4, 2}, {4, 1}, {2, 1}, {2, 0}}, 0, 0},
        {"no wood at all", {}, 2, 2},
    };
    for (const Case& c : cases) {
        // With half the length cut to the axis, a gap of 2 runs over 2 of the 4 units: mean 2 * 2
        // / 4 = 1, max 2.
        const ProfileGap gap = MeasureProfileGap(c.turned, target);
        EXPECT_NEAR(gap.mean, c.mean, 0.02f) << c.what;
        EXPECT_NEAR(gap.max, c.max, 0.02f) << c.what;
    }
    EXPECT_EQ(MeasureProfileGap(target, {{1, 1}}).max, 0) << "a target of one point has no length";
}

}  // namespace
}  // namespace ws
