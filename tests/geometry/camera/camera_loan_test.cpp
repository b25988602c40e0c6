/*
 * Walks a camera loan through taking, changing and giving back, then through the camera being
 * destroyed while on loan. The loan keeps a snapshot of pose and lens settings from the first
 * Take, and GiveBack writes it back and drops the camera. A second test pins the distance at which
 * a given width and height fit into view.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/render/camera.h"
#include "engine/world.h"
#include "geometry/camera/camera_loan.h"

namespace ws {
namespace {

TEST(CameraLoan, GivesTheCameraBackAsItWasFirstTakenAndSurvivesItsLoss) {
    ManualClock clock;
    World world{&clock};
    GameObject& go = world.CreateGameObject("Game Camera");
    Camera& camera = go.AddComponent<Camera>();
    go.transform().SetPosition({1, 2, 3});
    camera.fieldOfView = 50;
    camera.backgroundColor = Colors::Red;

    CameraLoan loan;
    loan.Take(camera);
    go.transform().SetPosition({9, 9, 9});
    camera.fieldOfView = 30;
    camera.orthographic = true;
    loan.Take(camera);  // a second take keeps the first pose
    EXPECT_EQ(loan.camera(), &camera);
    loan.GiveBack();
    EXPECT_EQ(go.transform().position(), Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(camera.fieldOfView, 50);
    EXPECT_FALSE(camera.orthographic);
    EXPECT_EQ(camera.backgroundColor, Colors::Red);
    EXPECT_EQ(loan.camera(), nullptr);

    loan.Take(camera);
    world.DestroyImmediate(go);
    EXPECT_EQ(loan.camera(), nullptr) << "a camera that went is not touched";
    loan.GiveBack();
}

TEST(FitDistance, TheTighterSideDecides) {
    // 90 degrees: at distance d the view is 2d high and 2d * aspect wide.
    EXPECT_NEAR(FitDistance(90, 10, 20, 1), 10, 1e-4f) << "height decides";
    // The width needs 10 / (2 * 0.25) = 20 and the height 20 / 2 = 10, so the larger distance
    // wins.
    EXPECT_NEAR(FitDistance(90, 10, 20, 0.25f), 20, 1e-4f) << "a narrow screen: width decides";
    EXPECT_NEAR(FitDistance(90, 10, 20, 0), 10, 1e-4f) << "no aspect yet: height alone";
}

}  // namespace
}  // namespace ws
