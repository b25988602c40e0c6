/*
 * Drives camera components through a manual clock, so tweens and refits happen at exact simulated
 * times. The fixture owns the clock and the world; tests start a turn or change the screen size,
 * run some frames and then read the angles, transforms or lens. The aspect formulas are static and
 * are checked without a world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "engine/world.h"
#include "geometry/camera/camera_pivot.h"
#include "geometry/camera/camera_size_controller.h"
#include "geometry/camera/start_camera_controller.h"

namespace ws {
namespace {

struct CameraRigTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};

    // The clock moves before the tick, so each tick sees dt seconds gone by. At the default step,
    // ten frames make one second of tween time.
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(dt);
            world.Tick();
        }
    }

    // Pitch hangs below yaw, so it tilts around an axis that yaw has already turned. Both pivots
    // are assigned before a test asks for a turn.
    CameraPivot& MakeRig() {
        GameObject& rig = world.CreateGameObject("Rig");
        GameObject& yaw = world.CreateGameObject("Yaw", &rig.transform());
        GameObject& pitch = world.CreateGameObject("Pitch", &yaw.transform());
        CameraPivot& pivot = rig.AddComponent<CameraPivot>();
        pivot.pivotYaw = &yaw.transform();
        pivot.pivotPitch = &pitch.transform();
        return pivot;
    }
};

TEST_F(CameraRigTest, SetAnglesStopsARunningTurn) {
    CameraPivot& pivot = MakeRig();
    pivot.RotatePitch(30, 1, Ease::Linear);
    EXPECT_TRUE(pivot.isPitchRotating);
    Frames(5);
    // Half of a linear one-second turn to 30 degrees.
    EXPECT_NEAR(pivot.pitch, 15, 0.5f);
    pivot.SetAngles(0, 0);
    // A full second more, longer than the half second the turn had left: a tween that survived
    // would have pulled the pitch on to 30.
    Frames(10);
    EXPECT_EQ(pivot.pitch, 0.0f);
    EXPECT_FALSE(pivot.isPitchRotating);
    EXPECT_FALSE(pivot.pitchTween.IsActive());
    EXPECT_EQ(world.Get<TweenManager>().activeCount(), 0);
    EXPECT_NEAR(Quat::Angle(pivot.pivotPitch->localRotation(), Quat::Identity()), 0, 1e-3f);
}

TEST_F(CameraRigTest, ANewTurnReplacesTheRunningOneAndEndsOnTarget) {
    CameraPivot& pivot = MakeRig();
    pivot.RotateYaw(90, 1, Ease::Linear);
    Frames(3);
    // The first turn is at about 27 degrees here and still aims for 90. Were both left running,
    // they would fight over the same yaw.
    pivot.RotateYaw(-20, 1, Ease::Linear);
    Frames(12);
    EXPECT_FLOAT_EQ(pivot.yaw, -20);
    EXPECT_FALSE(pivot.isYawRotating);
    EXPECT_NEAR(Quat::Angle(pivot.pivotYaw->localRotation(), Quat::Euler(0, -20, 0)), 0, 1e-2f);
    EXPECT_EQ(world.Get<TweenManager>().activeCount(), 0);

    pivot.RotatePitch(17, 1, Ease::InOutSine);
    Frames(12);
    EXPECT_FLOAT_EQ(pivot.pitch, 17);
    EXPECT_NEAR(Quat::Angle(pivot.pivotPitch->localRotation(), Quat::Euler(17, 0, 0)), 0, 1e-2f);

    // SetRelative is chained before the next tick, so the tween has not yet moved anything when
    // the target becomes an offset.
    pivot.Translate({0, 0, -6}, 1, Ease::InOutSine).SetRelative();
    Frames(12);
    EXPECT_NEAR(glm::distance(pivot.transform().localPosition(), Vector3(0, 0, -6)), 0, 1e-5f);
}

TEST(CameraSizeControllerTest, FieldOfViewFollowsTheAspectAndStaysPositive) {
    struct Case {
        float aspect, fov;
    } cases[] = {
        {6.0f / 13, 53},                                // 9 : 19.5
        {0.75f, 43},                                    // 3 : 4
        {9.0f / 16, 49.5f},                             // 9 : 16
        {16.0f / 9, 7.37037f},                          // a wide desktop window
        {2.5f, CameraSizeController::kMinFieldOfView},  // wider still: the formula goes negative
        {std::nanf(""), 53},
    };
    // The expected values lie on one line, 69 - 34.667 * aspect: 0.75 gives 43 and 16 / 9 gives
    // 7.37. At 2.5 it would give -17.7, hence the minimum. NaN gets 53, the value of the narrowest
    // screen in the table.
    for (const Case& c : cases)
        EXPECT_NEAR(CameraSizeController::FieldOfViewForAspect(c.aspect), c.fov, 1e-3f) << c.aspect;
}

TEST_F(CameraRigTest, FitCoversTheViewWithTheBackdrop) {
    world.input().screenSize = {720, 1280};
    GameObject& camGo = world.CreateGameObject("Camera");
    Camera& camera = camGo.AddComponent<Camera>();
    GameObject& bg = world.CreateGameObject("Backdrop");
    bg.transform().SetPosition({0, 0, 10});
    GameObject& fitter = world.CreateGameObject("Fitter");
    CameraSizeController& size = fitter.AddComponent<CameraSizeController>();
    size.camera = &camera;
    size.bgTransform = &bg.transform();
    size.Fit();
    EXPECT_NEAR(camera.fieldOfView, 49.5f, 1e-3f);
    // Height of the view at the backdrop, 10 units ahead: 20 * tan(24.75 degrees), about 9.22,
    // which makes the width about 5.19.
    float h = 2 * 10 * std::tan(camera.fieldOfView * 0.5f * kDeg2Rad);
    Vector3 scale = bg.transform().localScale();
    EXPECT_NEAR(scale.x, h / 1.7777778f, 1e-3f);  // 9 : 16 exactly fills the view
    EXPECT_NEAR(scale.y, h, 1e-3f);

    // The window turns wide: the next frame refits, and the backdrop still covers the width.
    world.input().screenSize = {1920, 1080};
    // Fit is not called again; the component has to notice the new screen size during the tick.
    Frames(1);
    EXPECT_NEAR(camera.fieldOfView, 7.37037f, 1e-3f);
    h = 2 * 10 * std::tan(camera.fieldOfView * 0.5f * kDeg2Rad);
    EXPECT_NEAR(bg.transform().localScale().x, h * camera.aspect(), 1e-3f);
}

TEST(StartCameraControllerTest, NarrowScreensPullTheCameraBack) {
    struct Case {
        float aspect, z;
    } cases[] = {{0.75f, -1.15f}, {1.0f, -1.15f}, {0.75f - 0.32142857f, -1.5f}, {0.3f, -1.5f}};
    // Flat at both ends: from 0.75 upwards the distance stays -1.15, and from about 0.4286
    // downwards it stays -1.5. An aspect of 0.6 must fall strictly between the two.
    for (const Case& c : cases)
        EXPECT_NEAR(StartCameraController::CameraDistanceForAspect(c.aspect), c.z, 1e-5f) << c.aspect;
    float middle = StartCameraController::CameraDistanceForAspect(0.6f);
    EXPECT_LT(middle, -1.15f);
    EXPECT_GT(middle, -1.5f);
}

}  // namespace
}  // namespace ws
