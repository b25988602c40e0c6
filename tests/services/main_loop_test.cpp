/*
 * Checks that callbacks posted for the next frame, after a real-time delay or on a condition run
 * on later frames even with game time stopped, and are dropped when their owning component is
 * destroyed first.
 */
#include "services/main_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/services/service_fixture.h"

namespace ws {
namespace {

struct Host : Component {};

struct MainLoopTest : ServiceFixture {
    GameObject& object = world.CreateGameObject("service");
    Host& host = object.AddComponent<Host>();
};

TEST_F(MainLoopTest, RepliesComeOnLaterFramesAndRealTimeRunsWhilePaused) {
    std::vector<const char*> journal;
    bool ready = false;
    RunOnMainLoop(host, [&] { journal.push_back("next frame"); });
    RunAfterRealSeconds(host, 0.5f, [&] { journal.push_back("after 0.5 s"); });
    RunWhen(
        host, [&] { return ready; }, [&] { journal.push_back("when ready"); });
    EXPECT_TRUE(journal.empty()) << "never inside the call";
    world.time().timeScale = 0;  // the game is paused; replies still come
    Frame();
    EXPECT_EQ(journal, std::vector<const char*>{"next frame"});
    RunFor(0.5);
    // The condition is looked at during frames, so setting it has no effect until the next Frame.
    ready = true;
    Frame();
    EXPECT_EQ(journal, (std::vector<const char*>{"next frame", "after 0.5 s", "when ready"}));
}

TEST_F(MainLoopTest, ARepliesOwnerGoneFirstDropsIt) {
    int ran = 0;
    RunOnMainLoop(host, [&] { ++ran; });
    RunAfterRealSeconds(host, 0.5f, [&] { ++ran; });
    // This condition already holds, so only the loss of the owner can keep the callback from
    // running.
    RunWhen(
        host, [] { return true; }, [&] { ++ran; });
    world.Destroy(object);
    RunFor(1);
    EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace ws
