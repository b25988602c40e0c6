#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/context.h"

// Keeps the GL driver loaded for the whole run: Mesa's driver keeps a few allocations until it is
// unloaded, and a driver unloaded before the leak check hides whose they were.
class KeepGLDriverLoaded : public ::testing::Environment {
public:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    }
};

// Every case runs in a context of its own, made before its fixture and gone after it: whatever the
// game keeps for a run starts fresh, as in a new process.
class FreshContext : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { context_ = std::make_unique<ws::Context>(); }
    void OnTestEnd(const ::testing::TestInfo&) override { context_.reset(); }

private:
    std::unique_ptr<ws::Context> context_;
};

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A wiring fault stops the game in a death test's child: started afresh, not forked from a
    // process that may already run the GL driver's and the audio's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::AddGlobalTestEnvironment(new KeepGLDriverLoaded);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContext);
    // A death test's child runs its one case without telling the listeners: the case's context is
    // the child's own.
    std::optional<ws::Context> deathTestChild;
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) deathTestChild.emplace();
    return RUN_ALL_TESTS();
}
