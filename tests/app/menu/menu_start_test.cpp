// What the menu makes before its first frame: only what that frame shows. The catalogue's other
// looks and icons wait until they are first asked for (those a level shows are drawn ahead on a
// worker meanwhile, but made into textures only then), and so does every synthesised sound.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/flow/game_flow.h"
#include "app/menu/main_scene.h"
#include "core/audio/audio_variant_group.h"
#include "core/audio/sound_effect_one_shot_instance.h"
#include "core/catalogue/item_data_collection.h"
#include "engine/audio/audio_system.h"
#include "engine/platform/work_queue.h"
#include "screens/loading_view.h"
#include "tests/screens/screen_fixture.h"

namespace ws {
namespace {

// Builds the menu scene over the screen fixture and runs a single frame, so each test starts from
// what that one frame has made.
struct MenuStartTest : ScreenFixture {
    MenuStartTest() {
        world.Get<AudioSystem>().SetOffline();
        MainSceneOptions options;
        options.assetsDir = WOODSHOP_ASSETS_DIR;
        // The options are captured by value: the world keeps the scene builder, and a reference
        // would point at a local of this constructor once it returned.
        world.RegisterScene(kMainScene, [options](World& w) { BuildMainScene(w, options); });
        world.LoadScene(kMainScene);
        Frame();
    }
    const ItemDataCollection& catalogue() { return ItemDataCollection::Instance(world); }
};

TEST_F(MenuStartTest, TheFirstFrameDrawsOnlyThePlayersLog) {
    const ItemDataCollection& items = catalogue();
    // An empty catalogue would let the loop below pass without checking anything.
    ASSERT_FALSE(items.itemDataLogs.empty());
    for (const auto& log : items.itemDataLogs) {
        // Comparing two flags tests both directions: the current log's texture must be made, and
        // every other log's must not.
        EXPECT_EQ(log->mainTexture.IsMade(), log->id == profile().currentLogId) << log->id;
        EXPECT_FALSE(log->icon.IsMade()) << log->id;
        EXPECT_FALSE(log->mainNormalMap.IsMade()) << log->id;
    }
    for (const auto& table : items.itemDataTables) {
        EXPECT_FALSE(table->texture.IsMade()) << table->id;
        EXPECT_FALSE(table->iconSprite.IsMade()) << table->id;
    }
    for (const auto& board : items.itemDataWoodBoards) {
        EXPECT_FALSE(board->woodTexture.IsMade()) << board->id;
        EXPECT_FALSE(board->iconSprite.IsMade()) << board->id;
    }
    for (const auto& chisel : items.itemDataChisels) EXPECT_FALSE(chisel->iconSprite.IsMade()) << chisel->id;
    for (const auto& pattern : items.itemDataPatterns) EXPECT_FALSE(pattern->texture.IsMade()) << pattern->id;
    for (const auto& decal : items.itemDataDecals) EXPECT_FALSE(decal->decalSprite.IsMade()) << decal->id;
}

// Meanwhile the pictures a level builds on its first frame are drawn on the picture worker, so
// that frame only uploads them.
TEST_F(MenuStartTest, WhatALevelShowsFirstIsDrawnAheadWhileTheMenuShows) {
    Frame();
    WorkQueue::Pictures().Wait();
    const ItemDataCollection& items = catalogue();
    for (const auto& decal : items.itemDataDecals)
        EXPECT_TRUE(decal->decalSprite.IsDrawnAhead()) << decal->id;
    for (const auto& pattern : items.itemDataPatterns)
        EXPECT_TRUE(pattern->texture.IsDrawnAhead()) << pattern->id;
    for (const auto& board : items.itemDataWoodBoards) {
        EXPECT_TRUE(board->woodTexture.IsDrawnAhead()) << board->id;
        EXPECT_TRUE(board->barkNormalMap.IsDrawnAhead()) << board->id;
    }
    for (const auto& chisel : items.itemDataChisels)
        EXPECT_TRUE(chisel->iconSprite.IsDrawnAhead()) << chisel->id;
}

TEST_F(MenuStartTest, ASoundIsSynthesisedTheFirstTimeItPlays) {
    SoundEffectOneShotInstance* effects = SoundEffectOneShotInstance::current;
    ASSERT_TRUE(effects);
    ASSERT_FALSE(effects->clipPool.empty());
    for (const auto& [name, clip] : effects->clipPool) EXPECT_FALSE(clip.IsMade()) << name;
    GameFlow* flow = world.FindObjectOfType<GameFlow>();
    ASSERT_TRUE(flow && flow->music);
    for (const LazyClip& track : flow->music->audioClips) EXPECT_FALSE(track.IsMade()) << track.name();

    effects->PlayAudioClip("button", 1, 1);
    for (const auto& [name, clip] : effects->clipPool) EXPECT_EQ(clip.IsMade(), name == "button") << name;
    EXPECT_EQ(effects->audioSource->oneShotCount(), 1);

    // The music starts when the loading cover lifts and its track is made, off the game's thread:
    // the one track it picked, no other.
    for (int i = 0; i < 1200 && flow->loadingView->IsShowing(); ++i) Frame();
    for (int i = 0; i < 500 && !flow->music->audioSource->clip; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    ASSERT_TRUE(flow->music->audioSource->clip);
    for (const LazyClip& track : flow->music->audioClips)
        EXPECT_EQ(track.IsMade(), track.name() == flow->music->audioSource->clip->name()) << track.name();
}

}  // namespace
}  // namespace ws
