// The stencil paper's corner and fold: which share of a pull the corner takes, and where the fold
// lies between the pulled corner and the fixed one.
#include <gtest/gtest.h>

#include <cmath>

#include "carving/spray/paper_curl_controller.h"
#include "carving/spray/stencil_paper_controller.h"

namespace ws {
namespace {

// Angles are measured from +x towards +z with y left at 0; 57.2957795 is degrees per radian.
Vector3 Flat(float degrees, float length = 1) {
    const float r = degrees / 57.2957795f;
    return {std::cos(r) * length, 0, std::sin(r) * length};
}

TEST(StencilPaperTest, TheCornerTakesPullsBetweenTheLimitsWholeAndOnlyTheNearerLimitsShareOfOthers) {
    const Vector3 lower = Flat(20), upper = Flat(75);
    struct Case {
        const char* name;
        Vector3 pull;
        Vector3 taken;
    };
    // Outside the limits the expected value is the pull's projection on one limit. At 150 degrees
    // the upper limit is 75 away, so cos 75, about 0.26 of the length, is kept. At -135 the lower
    // limit is 155 away and the cosine is negative, which moves the corner backwards. That case
    // uses the lower limit although the upper is only 150 away going round the circle, so angles
    // are compared without wrapping.
    const Case cases[] = {
        {"diagonal, inside the limits", Flat(45, 2), Flat(45, 2)},
        {"on the upper limit", Flat(75, 3), Flat(75, 3)},
        {"along +x: its share along 20 degrees", Flat(0, 1), lower * std::cos(20 / 57.2957795f)},
        {"at 150 degrees: its share along 75", Flat(150, 1), upper * std::cos(75 / 57.2957795f)},
        {"away from the peel pushes the corner back", Flat(-135, 1), lower * std::cos(155 / 57.2957795f)},
        {"square to the lower limit: nothing", Flat(-70, 1), Vector3(0)},
        {"no pull", Vector3(0), Vector3(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 taken = StencilPaperController::LimitPull(c.pull, 20, 75, lower, upper);
        EXPECT_NEAR(taken.x, c.taken.x, 1e-5f);
        EXPECT_NEAR(taken.y, c.taken.y, 1e-5f);
        EXPECT_NEAR(taken.z, c.taken.z, 1e-5f);
    }
}

TEST(StencilPaperTest, TheFoldIsThePerpendicularBisectorOfTheTwoCorners) {
    const Vector3 front{-13.77f, 3.31f, -12.78f};
    const Vector3 back = front + Vector3(10, 0, 6);
    PaperFold fold;
    ASSERT_TRUE(StencilPaperController::ComputeFold(back, front, fold));
    // The line works in the ground plane: its y coefficient multiplies world z, and height is
    // ignored.
    auto side = [&](Vector3 p) { return fold.line.x * p.x + fold.line.y * p.z + fold.line.z; };
    EXPECT_NEAR(side(fold.middle), 0, 1e-4f);
    EXPECT_NEAR(side(fold.middle + fold.maskRight * 5.0f), 0, 1e-4f) << "the fold runs along maskRight";
    // The fixed corner's side is the part turned over; the pulled corner lies on the other.
    EXPECT_GT(side(front), 0);
    EXPECT_LT(side(back), 0);
    // Equal and opposite values put the fold midway between the corners.
    EXPECT_NEAR(side(front), -side(back), 1e-4f);

    EXPECT_FALSE(StencilPaperController::ComputeFold(front, front, fold)) << "corners on each other: no fold";
}

TEST(StencilPaperTest, TheFlatPeelMirrorsTheTurnedCornerAboutTheFold) {
    const PaperCurlController::Pose pose = PaperCurlController::Fold({4, 2, 0}, {0, 0, 0});
    EXPECT_FLOAT_EQ(pose.maskPosition.x, 2);
    EXPECT_FLOAT_EQ(pose.maskPosition.y, 1);
    // For a corner at (4, 2) the fold passes through (2, 1). The mask turns to about -63.4 degrees
    // and the back to 2 * 26.57 - 90, about -36.9.
    EXPECT_NEAR(pose.maskEuler.z, std::atan2(-4.0f, 2.0f) * 57.2957795f, 1e-4f);
    EXPECT_NEAR(pose.backEuler.z, 2 * std::atan2(2.0f, 4.0f) * 57.2957795f - 90, 1e-4f);
}

}  // namespace
}  // namespace ws
