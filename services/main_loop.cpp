/*
 * Wraps each action in a small coroutine that first waits and then runs it, and starts that
 * coroutine on the owner component, so the public functions differ only in what they wait for:
 * real seconds, game seconds or a condition.
 */
#include "services/main_loop.h"

#include <utility>

#include "engine/sequence/sequence_runner.h"

namespace ws {
namespace {

// Parameters are copied into the coroutine frame, so the action lives as long as the wait.
Sequence RunAfter(float seconds, std::function<void()> action) {
    co_await WaitRealSeconds(seconds);
    // Calling an empty std::function throws, so a missing action simply lets the wait end.
    if (action) action();
}

Sequence RunAfterGame(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    if (action) action();
}

Sequence RunOnceReady(std::function<bool()> ready, std::function<void()> action) {
    co_await WaitUntil(std::move(ready));
    if (action) action();
}

}  // namespace

void RunOnMainLoop(Component& owner, std::function<void()> action) {
    StartSequence(owner, RunAfter(0, std::move(action)));
}

void RunAfterRealSeconds(Component& owner, float seconds, std::function<void()> action) {
    StartSequence(owner, RunAfter(seconds, std::move(action)));
}

void RunAfterGameSeconds(Component& owner, float seconds, std::function<void()> action) {
    StartSequence(owner, RunAfterGame(seconds, std::move(action)));
}

void RunWhen(Component& owner, std::function<bool()> ready, std::function<void()> action) {
    StartSequence(owner, RunOnceReady(std::move(ready), std::move(action)));
}

}  // namespace ws
