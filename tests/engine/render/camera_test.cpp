/*
 * Checks that a camera's conversions between world, viewport and screen space agree with each
 * other, for perspective and orthographic views alike. MakeCamera places a camera over a 200 by
 * 100 screen, and the tests send points out and back or compare rays with points projected
 * earlier. The z of a screen or viewport point is its depth along the camera's forward axis, and
 * the way back needs it. The last test covers how the main camera is chosen.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/world.h"

namespace ws {
namespace {

struct CameraTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    // The screen size gives an aspect of 2 and a centre at (100, 50), on which the expected values
    // rest. Cameras made in a loop stay in the world together, so the tests use the returned
    // reference.
    Camera& MakeCamera(bool orthographic, Vector3 position, Vector3 euler = Vector3(0)) {
        world.input().screenSize = {200, 100};
        GameObject& go = world.CreateGameObject("camera");
        go.transform().SetPosition(position);
        go.transform().SetEulerAngles(euler);
        Camera& c = go.AddComponent<Camera>();
        c.orthographic = orthographic;
        return c;
    }
};

void ExpectVec(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(CameraTest, OriginSeenFromBehindIsAtTheScreenCentre) {
    for (bool ortho : {false, true}) {
        Camera& c = MakeCamera(ortho, {0, 0, -10});
        ExpectVec(c.WorldToScreenPoint({0, 0, 0}), {100, 50, 10});
        // +x is right and +y up on screen.
        Vector3 p = c.WorldToScreenPoint({1, 1, 0});
        EXPECT_GT(p.x, 100);
        EXPECT_GT(p.y, 50);
    }
}

TEST_F(CameraTest, WorldScreenWorldRoundTrips) {
    struct Case {
        bool ortho;
        Vector3 position, euler;
    };
    const Case cases[] = {
        {false, {0, 0, -10}, {0, 0, 0}},
        {false, {3, 2, -8}, {20, -30, 10}},
        {true, {0, 0, -10}, {0, 0, 0}},
        {true, {-1, 4, 5}, {35, 160, 0}},
    };
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 2}, {-2, 1, -1}};
    for (const Case& k : cases) {
        Camera& c = MakeCamera(k.ortho, k.position, k.euler);
        // On this screen the rect covers x from 50 to 150 and y from 10 to 90.
        c.rect = {0.25f, 0.1f, 0.5f, 0.8f};  // an offset viewport must not break the trip
        for (Vector3 p : points) {
            Vector3 s = c.WorldToScreenPoint(p);
            ExpectVec(c.ScreenToWorldPoint(s), p);
            Vector3 v = c.WorldToViewportPoint(p);
            ExpectVec(c.ViewportToWorldPoint(v), p);
            ExpectVec(c.ViewportToScreenPoint(v), s);
            ExpectVec(c.ScreenToViewportPoint(s), v);
        }
    }
}

TEST_F(CameraTest, RayThroughTheCentreRunsAlongForward) {
    for (bool ortho : {false, true}) {
        Camera& c = MakeCamera(ortho, {1, 2, -5}, {15, 40, 0});
        // The ray starts on the near plane, not at the camera's position.
        Ray r = c.ScreenPointToRay({100, 50});
        ExpectVec(r.direction, c.transform().forward());
        ExpectVec(r.origin, c.transform().position() + c.transform().forward() * c.nearClipPlane);
    }
}

TEST_F(CameraTest, RaysHitWhatTheScreenPointShows) {
    // A ray through any pixel passes through the world point drawn at that pixel.
    for (bool ortho : {false, true}) {
        Camera& c = MakeCamera(ortho, {0, 1, -6}, {10, 0, 0});
        Vector3 target(0.7f, -0.3f, 1.2f);
        Vector3 s = c.WorldToScreenPoint(target);
        Ray r = c.ScreenPointToRay(Vector2(s));
        // Measured from the ray's own origin, because with an orthographic camera the origin moves
        // with the pixel while the direction stays fixed.
        Vector3 toTarget = target - r.origin;
        ExpectVec(glm::normalize(toTarget), r.direction);
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight) {
    Camera& c = MakeCamera(true, {0, 0, -10});
    // The view reaches 2 units up from the centre, so y = 2 lands on the top edge, at viewport y =
    // 1.
    c.orthographicSize = 2;
    ExpectVec(c.WorldToViewportPoint({0, 2, 0}), {0.5f, 1, 10});
    // Aspect 2: half width is 4 world units.
    ExpectVec(c.WorldToViewportPoint({4, 0, 0}), {1, 0.5f, 10});
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    Camera& a = MakeCamera(false, {0, 0, 0});
    Camera& b = MakeCamera(false, {0, 0, 0});
    // With no tag set, the camera created first wins.
    EXPECT_EQ(Camera::main(world), &a);
    b.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(world), &b);
    // A disabled camera is passed over even though it has the tag, and the choice falls back to
    // the untagged one.
    b.SetEnabled(false);
    EXPECT_EQ(Camera::main(world), &a);
}

}  // namespace
}  // namespace ws
