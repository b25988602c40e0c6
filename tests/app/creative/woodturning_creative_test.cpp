// The filming scene plays lathe levels back to back on the player's own profile.
#include <gtest/gtest.h>

#include "app/creative/woodturning_creative.h"
#include "core/profile/user_data.h"
#include "engine/audio/audio_system.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "tests/screens/screen_fixture.h"
#include "woodturning/woodturning_level_handler.h"

namespace ws {
namespace {

// Each test starts with the filming scene already loaded and run for two frames. The creative
// pointer stays null if the scene did not build one, so a test has to assert it before calling
// live().
struct WoodturningCreativeTest : ScreenFixture {
    WoodturningCreative* creative = nullptr;

    WoodturningCreativeTest() {
        world.Get<AudioSystem>().SetOffline();
        world.RegisterScene(kWoodturningCreativeScene,
                            [](World& w) { BuildWoodturningCreativeScene(w, WOODSHOP_ASSETS_DIR); });
        world.LoadScene(kWoodturningCreativeScene);
        Frame();  // the scene is built
        Frame();  // and starts
        creative = world.FindObjectOfType<WoodturningCreative>();
    }
    // Null both when no level is running and when the running handler is of another type.
    WoodturningLevelHandler* live() {
        return dynamic_cast<WoodturningLevelHandler*>(creative->liveHandler());
    }
};

TEST_F(WoodturningCreativeTest, AClearedLevelIsCountedAndTheNextTargetStarts) {
    ASSERT_TRUE(creative);
    WoodturningLevelHandler* first = live();
    ASSERT_TRUE(first) << "a level plays at once, without the menu";
    UserData& user = profile();
    // Taken as a baseline, so the checks below compare differences and don't depend on the
    // profile's starting values.
    const int level = user.woodturningLevel, passes = user.passCount, starts = user.startCount;
    EXPECT_EQ(first->indicatedPattern, creative->patterns.GetPatternPrefab(level));
    EXPECT_EQ(first->maxReward, WoodturningCreative::kMaxReward);
    EXPECT_EQ(user.currentLogId, WoodturningCreative::kLogId);
    EXPECT_FALSE(world.input().cursorVisible) << "hidden for filming";

    // The level number and pass count change within this call, but the next level is not live
    // until frames have run. The first pointer must not be used after this, as the cleared level
    // is removed.
    first->OnNextLevel();
    EXPECT_EQ(user.woodturningLevel, level + 1);
    EXPECT_EQ(user.passCount, passes + 1);
    EXPECT_EQ(live(), nullptr);
    Frame();
    Frame();
    ASSERT_TRUE(live());
    EXPECT_EQ(live()->indicatedPattern, creative->patterns.GetPatternPrefab(level + 1));
    EXPECT_EQ(user.startCount, starts + 1);
    EXPECT_EQ(world.FindObjectsOfType<WoodturningLevelHandler>().size(), 1u) << "the cleared level is gone";
}

}  // namespace
}  // namespace ws
