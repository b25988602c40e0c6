#include <SDL.h>
#include <gtest/gtest.h>

#include "app/process_state.h"

// Keeps the GL driver loaded for the whole run: Mesa's driver keeps a few allocations until it is
// unloaded, and a driver unloaded before the leak check hides whose they were.
class KeepGLDriverLoaded : public ::testing::Environment {
public:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    }
};

// Every case starts as a new process would: whatever the game keeps process-wide is fresh.
class FreshProcessState : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { ws::ResetProcessState(); }
};

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A wiring fault stops the game in a death test's child: started afresh, not forked from a
    // process that may already run the GL driver's and the audio's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::AddGlobalTestEnvironment(new KeepGLDriverLoaded);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return RUN_ALL_TESTS();
}
