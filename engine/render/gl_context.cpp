#include "engine/render/gl_context.h"

#include <SDL.h>

#include <cstdint>

namespace ws {

unsigned CurrentGLEpoch() {
    // SDL reuses window ids and context addresses once video restarts, so we tag each window we
    // meet with a number of our own; the tag dies with the window and its context.
    static unsigned lastEpoch = 0;
    static constexpr const char* kKey = "ws.glEpoch";
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GL_GetCurrentContext()) return 0;
    auto tag = reinterpret_cast<uintptr_t>(SDL_GetWindowData(window, kKey));
    if (tag == 0) {
        tag = ++lastEpoch;
        SDL_SetWindowData(window, kKey, reinterpret_cast<void*>(tag));
    }
    return static_cast<unsigned>(tag);
}

}  // namespace ws
