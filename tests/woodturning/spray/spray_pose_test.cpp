// Where the can hovers when the finger is on the piece: 1.5 to 2.5 from the spot, looking at it
// half along the surface normal and half toward the middle of the piece's axis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "woodturning/spray/woodturning_spray_paint_step.h"

namespace ws {
namespace {

constexpr Vector3 kTarget{0, -1, -6};
constexpr Vector3 kCenter{0, -1, -6};

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct PoseCase {
    const char* name;
    Vector3 hit;
    Vector3 normal;
    float distance;  // expected distance from the spot
};

TEST(SprayCanPose, HoversAtItsDistanceAndLooksAtTheSpot) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PoseCase cases[] = {
        {"in front of the axis", {0, 0, -8}, {0, 0, -1}, 1.5f + 2.0f / 3},
        {"the front of the blank caps at 2.5", {0, 0, -10}, {0, 0, -1}, 2.5f},
        {"on the axis line", {0, 2, -6}, {0, 0, -1}, 1.5f},
        {"far to the side caps at 2.5", {-6, 0, -6}, {-1, 0, 0}, 2.5f},
        {"slanted surface", {1.5f, 1, -8}, {0.6f, 0.3f, -0.74f}, 1.5f + 2.5f / 3},
        // Degenerate: the end faces look straight up or down, a spot on the middle of the axis has
        // no way to the centre, a broken normal has no direction.
        {"end face up", {0, 4, -7}, {0, 1, 0}, 1.5f + 1.0f / 3},
        {"end face down", {0, -6, -7}, {0, -1, 0}, 1.5f + 1.0f / 3},
        {"zero normal", {0, 0, -9}, {0, 0, 0}, 2.5f},
        {"spot is the centre", kCenter, {0, 0, -1}, 1.5f},
        {"normal not a number", {0, 0, -9}, {nan, 0, -1}, 2.5f},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PainterPose pose =
            WoodturningSprayPaintStep::CalculatePainterTransform(c.hit, c.normal, kCenter, kTarget);
        ASSERT_TRUE(Finite(pose.position));
        ASSERT_TRUE(std::isfinite(pose.rotation.w) && std::isfinite(pose.rotation.x));
        EXPECT_NEAR(glm::length(pose.rotation), 1, 1e-4f);
        const Vector3 toSpot = c.hit - pose.position;
        EXPECT_NEAR(glm::length(toSpot), c.distance, 1e-4f);
        // The can's +z, its lens, points at the spot.
        const Vector3 forward = pose.rotation * Vector3(0, 0, 1);
        EXPECT_GT(glm::dot(forward, toSpot / glm::length(toSpot)), 0.9999f);
    }
}

TEST(SprayCanPose, LooksHalfwayBetweenTheNormalAndTheAxisMiddle) {
    // A spot up and to the right: straight into the surface would be +z; toward the centre is
    // down-left. The can looks between the two, so neither wins.
    const Vector3 hit{2, 3, -9};
    const PainterPose pose =
        WoodturningSprayPaintStep::CalculatePainterTransform(hit, {0, 0, -1}, kCenter, kTarget);
    const Vector3 forward = pose.rotation * Vector3(0, 0, 1);
    const Vector3 intoSurface{0, 0, 1};
    const Vector3 toCentre = glm::normalize(kCenter - hit);
    const float a = std::acos(glm::dot(forward, intoSurface)), b = std::acos(glm::dot(forward, toCentre));
    EXPECT_NEAR(a, b, 1e-3f);
    // Slerp turns the whole can, roll included, so its lens sits only nearly on the great circle.
    EXPECT_NEAR(a + b, std::acos(glm::dot(intoSurface, toCentre)), 5e-3f);
}

}  // namespace
}  // namespace ws
