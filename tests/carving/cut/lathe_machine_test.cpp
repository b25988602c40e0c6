// The carving machine's slides each follow one axis of the cutter; its button goes down and up.
#include <gtest/gtest.h>

#include "carving/cut/lathe_button.h"
#include "carving/cut/lathe_machine.h"
#include "engine/world.h"

namespace ws {
namespace {

// The clock is declared before the world because the world holds a pointer to it: members are
// built in order and destroyed in reverse. Frame advances the clock first, so that the tick sees
// the new time.
struct LatheMachineTest : ::testing::Test {
    ManualClock clock;
    World world{&clock};
    void Frame(double dt = 1.0 / 60) {
        clock.Advance(dt);
        world.Tick();
    }
};

TEST_F(LatheMachineTest, EachSlideTakesOnlyItsOwnAxis) {
    GameObject& go = world.CreateGameObject("machine");
    auto& machine = go.AddComponent<LatheMachine>();
    // The slides are nested, z holding x and x holding y, so the checks read local positions. Nine
    // different start values make a write to a wrong axis show up.
    Transform& z = world.CreateGameObject("z", &go.transform()).transform();
    Transform& x = world.CreateGameObject("x", &z).transform();
    Transform& y = world.CreateGameObject("y", &x).transform();
    z.SetLocalPosition({1, 2, 3});
    x.SetLocalPosition({4, 5, 6});
    y.SetLocalPosition({7, 8, 9});
    machine.translatorZ = &z;
    machine.translatorX = &x;
    machine.translatorY = &y;
    machine.Initiate();
    machine.SetLathePosition({-1, -2, -3});
    EXPECT_EQ(z.localPosition(), Vector3(1, 2, -3));
    EXPECT_EQ(x.localPosition(), Vector3(-1, 5, 6));
    EXPECT_EQ(y.localPosition(), Vector3(7, -2, 9));
    // The x slide goes from -1 to 0, so a position replaces the previous one and doesn't add to
    // it.
    machine.SetLathePosition({0, 70, 0});
    EXPECT_EQ(x.localPosition(), Vector3(0, 5, 6)) << "from its default, not from where it was";

    // All three slide pointers stay unset here, and both calls must get through without using
    // them.
    LatheMachine bare;  // a template without slides
    bare.Initiate();
    bare.SetLathePosition({1, 1, 1});
}

TEST_F(LatheMachineTest, TheButtonJumpsOrMovesAndANewMoveStopsTheOldOne) {
    GameObject& go = world.CreateGameObject("button");
    auto& button = go.AddComponent<LatheButton>();
    Transform& cap = world.CreateGameObject("cap", &go.transform()).transform();
    button.buttonTransform = &cap;
    button.SetActive(true, false);
    EXPECT_EQ(cap.localPosition(), LatheButton::kPressedPosition);
    button.SetActive(false, true);
    EXPECT_EQ(cap.localPosition(), LatheButton::kPressedPosition) << "animated, it has not moved yet";
    Frame(0.02);
    button.SetActive(true, true);  // pressed again half way up
    // Ten frames of 0.02 s give 0.2 s; a release still running would pull the cap off its pressed
    // height, 1.65.
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_NEAR(cap.localPosition().y, 1.65f, 1e-5f);
}

}  // namespace
}  // namespace ws
