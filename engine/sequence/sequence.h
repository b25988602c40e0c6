#pragma once
// Timed sequences written as C++20 coroutines, for scripted beats of a level (show a hint, wait,
// slide the tool in, wait for the first touch...):
//
//   Sequence ShowHint(Hint& self) {
//       self.Show();
//       co_await WaitSeconds(2);
//       co_await WaitUntil([&] { return self.touched; });
//       co_await FadeOut(self);  // another Sequence, run to its end
//   }
//   StartSequence(*this, ShowHint(*this));
//
// A Sequence does nothing until it is started (StartSequence) or awaited by another sequence.
// Every wait resumes on a later frame, in the sequences' pass after Update: WaitSeconds(0) and
// NextFrame() both mean "next frame", and WaitUntil/WaitWhile look at their predicate from the next
// frame on. See sequence_runner.h for who owns a running sequence and when it stops.
//
// No awaiter hands control on by returning a coroutine (symmetric transfer): that needs tail
// calls, which browsers' WebAssembly may lack. A child runs from inside its parent's suspension
// instead, one call deeper per level of nesting.
//
// GCC 12 destroys the temporaries of a co_await expression twice. A predicate that captures
// anything with a destructor (a tween handle, a string, a shared pointer) must therefore be a
// named local, never a lambda written inside the co_await:
//   auto running = [tween] { return tween.IsActive(); };
//   co_await WaitWhile(running);
#include <exception>
#include <functional>
#include <utility>
#include "engine/sequence/coroutine.h"

namespace ws {

struct Time;

class Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // What the innermost suspended sequence is waiting for.
    struct Wait {
        enum class Kind { None, Frame, GameTime, RealTime, Until, While };
        Kind kind = Kind::None;
        int frame = 0;     // the frame it was set on: never resumes on that frame
        double until = 0;  // game or real seconds, for the timed kinds
        std::function<bool()> predicate;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Wait wait;
        const Time* time = nullptr;
        std::exception_ptr error;
        promise_type* child = nullptr;          // the sequence this one awaits
        coro::coroutine_handle<> continuation;  // the sequence awaiting this one
        bool childFinished = false;             // the awaited child ended: resume this one now

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // The sequence that actually waits: the deepest awaited child.
        promise_type& Leaf() {
            promise_type* p = this;
            while (p->child) p = p->child;
            return *p;
        }
    };

    // Awaiting a sequence runs it to its end; its exception, if any, passes on to the awaiter.
    struct ChildAwaiter {
        Handle child;
        explicit ChildAwaiter(Handle h) : child(h) {}
        ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        ChildAwaiter& operator=(ChildAwaiter&&) = delete;
        // Owns the child frame: a cancelled parent takes its child down with it.
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept;
        void await_resume();
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    ChildAwaiter operator co_await() && { return ChildAwaiter(std::exchange(handle_, {})); }

    // Gives up the frame (the runner takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
// Shared by the waits: records what the suspending sequence waits for.
void SetWait(Sequence::Handle h, Sequence::Wait::Kind kind, double seconds, std::function<bool()> predicate);
}  // namespace detail

// Game seconds: stretched by the time scale and frozen while it is 0.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h, Sequence::Wait::Kind::GameTime, seconds, {});
    }
    void await_resume() const noexcept {}
};

// Unscaled seconds, as the frame clock counts them (a long hitch counts as the frame clamp).
struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const {
        detail::SetWait(h, Sequence::Wait::Kind::RealTime, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const { detail::SetWait(h, Sequence::Wait::Kind::Frame, 0, {}); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) {
        detail::SetWait(h, Sequence::Wait::Kind::Until, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) {
        detail::SetWait(h, Sequence::Wait::Kind::While, 0, std::move(predicate));
    }
    void await_resume() const noexcept {}
};

}  // namespace ws
