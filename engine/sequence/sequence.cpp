#include "engine/sequence/sequence.h"

#include "engine/time.h"

namespace ws {

void Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    // The parent is resumed by the runner once this frame has fully returned, never from inside it:
    // the parent's first act is to destroy this frame, which must not be running then.
    promise_type& p = h.promise();
    if (p.continuation) {
        promise_type& parent = Handle::from_address(p.continuation.address()).promise();
        parent.child = nullptr;
        parent.childFinished = true;
    }
}

void Sequence::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.continuation = parent;
    c.time = parent.promise().time;
    parent.promise().child = &c;
    child.resume();  // the child runs now, up to its first wait; then the parent stays suspended
}

void Sequence::ChildAwaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace detail {
void SetWait(Sequence::Handle h, Sequence::Wait::Kind kind, double seconds, std::function<bool()> predicate) {
    Sequence::promise_type& p = h.promise();
    const Time* t = p.time;
    p.wait.kind = kind;
    p.wait.frame = t ? t->frameCount : 0;
    p.wait.until = 0;
    if (t && kind == Sequence::Wait::Kind::GameTime) p.wait.until = t->time + seconds;
    if (t && kind == Sequence::Wait::Kind::RealTime) p.wait.until = t->unscaledTime + seconds;
    p.wait.predicate = std::move(predicate);
}
}  // namespace detail

}  // namespace ws
