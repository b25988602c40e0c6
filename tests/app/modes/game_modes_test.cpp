// The mode records the game ships with: each menu mode can be played through its record alone, and
// wood painting runs as a scene of its own.
#include "app/modes/game_modes.h"

#include <gtest/gtest.h>

#include "app/flow/game_flow.h"
#include "core/level/level_handler.h"
#include "core/profile/user_data.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

using GameModesTest = ScreenFixture;

TEST_F(GameModesTest, EveryMenuModeHasWhatTheFlowNeeds) {
    // The records are made against a bare GameFlow, without loading the menu scene, so they must
    // be complete by themselves.
    GameFlow& flow = world.CreateGameObject("GameFlow").AddComponent<GameFlow>();
    std::vector<GameMode> modes = MakeGameModes(world, flow, WOODSHOP_ASSETS_DIR);
    std::vector<std::string> ids;
    for (const GameMode& m : modes) ids.push_back(m.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"woodturning", "laser", "carving", "painting"}));
    for (const GameMode& m : modes) {
        SCOPED_TRACE(m.id);
        EXPECT_TRUE(m.handlerTemplate);
        // A mode with its own scene is reached by the scene's name, so the fields checked further
        // down are not asked of it.
        if (m.ownScene) {
            EXPECT_FALSE(m.sceneName.empty());
            continue;
        }
        EXPECT_TRUE(m.levelCounter);
        EXPECT_GT(m.maxReward, 0);
        EXPECT_FALSE(m.buttonName.empty());
        EXPECT_FALSE(m.analyticsName.empty());
        EXPECT_TRUE(m.checkData);
        EXPECT_TRUE(m.playsOffers || !m.levels.levelPrefabs.empty()) << "its levels load";
        // Reads as an implication: a free mode may lack the flag, a mode with another unlock kind
        // must have it.
        EXPECT_TRUE(m.unlock == ModeUnlock::Free || m.unlocked) << "a mode that unlocks keeps its flag";
    }
}

TEST_F(GameModesTest, WoodPaintingPlaysAsASceneOfItsOwn) {
    RegisterModeScenes(world);
    ASSERT_TRUE(world.LoadScene("painting"));
    // Nothing here tells the handler to begin: two frames are all it gets before a current step is
    // expected.
    Frame();
    Frame();
    auto handlers = world.FindObjectsOfType<LevelHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    EXPECT_NE(handlers[0]->currentStep(), nullptr) << "the level starts by itself";
}

}  // namespace
}  // namespace ws
