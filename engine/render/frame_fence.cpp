#include "engine/render/frame_fence.h"

#include "engine/render/gl.h"

namespace ws {

namespace {
// A frame that takes longer than this to draw is given up on rather than hanging the game. WebGL
// refuses any wait but 0 (the browser never blocks its page on the GPU), so there the fence only
// hands the frame over.
#if defined(__EMSCRIPTEN__)
constexpr GLuint64 kWaitLimitNs = 0;
#else
constexpr GLuint64 kWaitLimitNs = 1'000'000'000;
#endif
}  // namespace

FrameFence::~FrameFence() {
    Reset();
}

void FrameFence::Reset() {
    if (pending_) glDeleteSync(static_cast<GLsync>(pending_));
    pending_ = nullptr;
}

void FrameFence::WaitAndFence() {
    if (pending_) {
        GLsync previous = static_cast<GLsync>(pending_);
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitLimitNs);
        glDeleteSync(previous);
    }
    pending_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The fence goes to the driver now, so the next frame's wait can't wait on an unsent fence.
    glFlush();
}

}  // namespace ws
