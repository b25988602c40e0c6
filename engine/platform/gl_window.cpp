/*
 * Opens an SDL window with an OpenGL ES 3.0 context current on the calling thread, and takes both
 * down again. Create builds the object first and fills it step by step, so an early return lets
 * the destructor release whatever was already made. CreateForTests only picks options and hands
 * them to Create. Call MakeCurrent again before drawing if another context has been made current
 * since.
 */
#include "engine/platform/gl_window.h"

#include <SDL.h>
#include "engine/render/gl.h"

#include <cstdlib>
#include <cstring>

#include "engine/log.h"
#include "engine/platform/pin_loaded_libraries.h"

namespace ws {

std::unique_ptr<GLWindow> GLWindow::Create(const WindowOptions& o) {
    // SDL picks its video driver when the subsystem starts, so the hint has to come before that.
    if (o.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Couldn't start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<GLWindow> w(new GLWindow());
    // Set right after the init succeeds, so each later failure gives the subsystem back through
    // the destructor. SDL counts these starts, so several windows can share video.
    w->ownsVideo_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The environment can select the offscreen driver without o.headless; such a window counts as
    // headless too, so it stays hidden and runs without vsync.
    w->headless_ = o.headless || (driver && std::strcmp(driver, "offscreen") == 0);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.hidden || w->headless_)
        flags |= SDL_WINDOW_HIDDEN;
    else
        flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                  o.height, flags);
    if (!w->window_) {
        Log::Error(std::string("Couldn't create the window: ") + SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error(std::string("Couldn't create an OpenGL ES 3.0 context: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // The frame limiter paces headless runs; with a display, vsync does it where the driver can.
    SDL_GL_SetSwapInterval(o.vsync && !w->headless_ ? 1 : 0);
#if defined(__SANITIZE_ADDRESS__)
    PinLoadedLibraries();  // the GL driver is loaded by now
#endif
#if !defined(__EMSCRIPTEN__)  // a browser's context is WebGL 2 or none at all
    if (epoxy_gl_version() < 30) {
        Log::Error("The GL context is older than OpenGL ES 3.0");
        return nullptr;
    }
#endif
    static bool announced = false;
    if (!announced) {
        announced = true;
        Log::Info(std::string("GL: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" + (driver ? driver : "?") +
                  ")");
    }
    return w;
}

std::unique_ptr<GLWindow> GLWindow::CreateForTests(int width, int height) {
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.vsync = false;
    const char* env = std::getenv("SDL_VIDEODRIVER");
    // A real hidden window needs both an SDL_VIDEODRIVER other than "offscreen" and a DISPLAY.
    // With DISPLAY set but SDL_VIDEODRIVER unset, the context is still offscreen.
    o.headless = !env || std::strcmp(env, "offscreen") == 0 || !std::getenv("DISPLAY");
    return Create(o);
}

GLWindow::~GLWindow() {
    // Released in reverse order of creation; the checks skip what a failed Create didn't get to.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vector2Int GLWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void GLWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}

void GLWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace ws
