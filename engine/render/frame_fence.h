#pragma once
// Keeps the driver at most one frame behind the game: each frame waits for the one before it to
// finish drawing, then fences itself. Without it an offscreen (or software) driver may hold every
// frame's commands and memory, and a real one may queue frames up and add latency.
#include <cstdint>

namespace ws {

class FrameFence {
public:
    FrameFence() = default;
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;
    ~FrameFence();

    // Waits (bounded) for the last fenced frame, then fences the commands issued since.
    void WaitAndFence();
    // Drops the pending fence; needs the context it was made in.
    void Reset();

private:
    void* pending_ = nullptr;  // GLsync of the last frame
};

}  // namespace ws
