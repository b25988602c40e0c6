/*
 * Checks quaternion blending and delta rotations, including inputs that are equal or differ only
 * in sign.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/polygon/vector_extension.h"

namespace ws {
namespace {

using namespace QuaternionExtension;

TEST(QuaternionExtensionTest, SlerpOfEqualRotationsIsThatRotation) {
    Quaternion p = Quat::AngleAxis(40, {0, 1, 0});
    for (bool shortWay : {false, true}) {
        // With equal inputs the angle between them is 0, and the usual slerp division by its sine
        // would give NaN.
        Quaternion r = Slerp(p, p, 0.3f, shortWay);
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(std::isfinite(r[i]));
            EXPECT_NEAR(r[i], p[i], 1e-6f);
        }
    }
    // The same rotation from the far side takes the short way round to itself.
    Quaternion r = Slerp(ScalarMultiply(p, -1), p, 0.5f, true);
    // q and -q are the same rotation, so a dot product of 1 or -1 is equally right.
    EXPECT_NEAR(std::abs(glm::dot(r, p)), 1, 1e-5f);
}

TEST(QuaternionExtensionTest, SlerpHalfWayAndDeltas) {
    Quaternion a = Quat::Identity(), b = Quat::AngleAxis(90, {0, 0, 1});
    Quaternion half = Slerp(a, b, 0.5f, true);
    EXPECT_NEAR(Quat::Angle(half, Quat::AngleAxis(45, {0, 0, 1})), 0, 0.05f);
    Quaternion d = DeltaRotation(a, b);
    // The delta is multiplied on the left: it is applied after a to reach b.
    EXPECT_NEAR(Quat::Angle(d * a, b), 0, 0.05f);
    EXPECT_NEAR(Quat::Angle(ShortestRotation(ScalarMultiply(a, -1), b) * a, b), 0, 0.05f);
}

}  // namespace
}  // namespace ws
