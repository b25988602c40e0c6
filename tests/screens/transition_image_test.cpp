/*
 * Runs a transition image through timed fades in a test world and checks when the callbacks fire
 * and whether the image's object stays active. Both tests start fades with Show and Hide, advance
 * the clock with RunFor, then read the outcome through shown() and alpha().
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_image.h"
#include "screens/transition_image.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

struct TransitionImageTest : ScreenFixture {
    TransitionImage* fade = nullptr;
    void SetUp() override { fade = &MakeTransitionImage(world, nullptr); }
    bool shown() const { return fade->image->gameObject().activeSelf(); }
    float alpha() const { return fade->image->color.a; }
};

TEST_F(TransitionImageTest, FadesInThenOutAroundTheLevelStart) {
    int covered = 0, uncovered = 0;
    // As a level starts: the level is built behind the full cover, which then fades away.
    fade->Show(0.25f, [&] {
        ++covered;
        EXPECT_FLOAT_EQ(alpha(), 1);
        fade->Hide(0.25f, [&] { ++uncovered; });
    });
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_EQ(fade->image->color, Color(1, 1, 1, 0));
    // 0.2 s falls inside the 0.25 s fade, so the callback must still be pending; the next step
    // reaches 0.3 s, just past its end.
    RunFor(0.2);
    EXPECT_EQ(covered, 0);
    RunFor(0.1);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(shown());
    RunFor(0.3);
    EXPECT_EQ(uncovered, 1);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(TransitionImageTest, ShownAgainMidHideStaysUp) {
    fade->Show(0.1f, {});
    RunFor(0.2);
    int hidden = 0;
    fade->Hide(0.25f, [&] { ++hidden; });
    // Stops 0.1 s into a 0.25 s hide, so its end and its callback are still outstanding when Show
    // interrupts it.
    RunFor(0.1);
    int covered = 0;
    fade->Show(0.25f, [&] { ++covered; });
    RunFor(0.5);
    EXPECT_TRUE(shown()) << "the earlier hide must not switch the new cover off";
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(hidden, 0);
}

}  // namespace
}  // namespace ws
