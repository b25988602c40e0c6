#include <SDL.h>
#include <gtest/gtest.h>

// Keeps the GL driver loaded for the whole run: Mesa's driver keeps a few allocations until it is
// unloaded, and a driver unloaded before the leak check hides whose they were.
class KeepGLDriverLoaded : public ::testing::Environment {
public:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
    }
};

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new KeepGLDriverLoaded);
    return RUN_ALL_TESTS();
}
