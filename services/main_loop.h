#pragma once
// Service replies reach the game on the main loop, on a later frame and never inside the call that
// asked, as a platform service's callbacks would once moved onto the game's thread. Each reply
// belongs to a component (usually the service's manager): if that component is destroyed or its
// object switched off first, the reply is dropped instead of reaching a dead object.
#include <functional>

namespace ws {

class Component;

// Next frame.
void RunOnMainLoop(Component& owner, std::function<void()> action);
// After `seconds` of real (unscaled) time, so it also runs while the game is paused; 0 is next frame.
void RunAfterRealSeconds(Component& owner, float seconds, std::function<void()> action);
// After `seconds` of game time: stretched by the time scale, frozen while the game is paused.
void RunAfterGameSeconds(Component& owner, float seconds, std::function<void()> action);
// On the first frame, from the next one on, at which `ready` holds; it is asked once a frame.
void RunWhen(Component& owner, std::function<bool()> ready, std::function<void()> action);

}  // namespace ws
