#pragma once
// The SDL window with its OpenGL ES 3.0 context. Headless runs use SDL's offscreen video driver,
// which still gives a real Mesa context, so rendering, read-back and screenshots all work.
#include <memory>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace ws {

struct WindowOptions {
    std::string title = "Woodshop";
    int width = 720;
    int height = 1280;
    bool headless = false;  // offscreen video driver, no display needed
    bool hidden = false;    // a real window that is never shown (tests and benchmarks)
    bool vsync = true;
};

class GLWindow {
public:
    // Null (with a log line) when no window or GLES 3 context can be had.
    static std::unique_ptr<GLWindow> Create(const WindowOptions& options);
    // A small hidden context for tests and benchmarks; offscreen if no display is set.
    static std::unique_ptr<GLWindow> CreateForTests(int width = 64, int height = 64);
    ~GLWindow();

    SDL_Window* sdlWindow() const { return window_; }
    // Size in pixels (differs from the window size on high-DPI screens).
    Vector2Int drawableSize() const;
    void MakeCurrent();
    void Present();
    bool headless() const { return headless_; }

private:
    GLWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    bool ownsVideo_ = false;
};

}  // namespace ws
