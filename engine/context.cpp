#include "engine/context.h"

#include <atomic>

#include "engine/wiring.h"

namespace ws {

Context::Context() : previous_(current_) {
    current_ = this;
}

Context::~Context() {
    if (current_ != this) WiringFault("a context went while a later one was still live");
    // Latest first, so a slot made from another's constructor is gone before the one it used. A slot
    // made while the others go is handled the same way.
    while (!made_.empty()) {
        const Slot slot = std::exchange(slots_[made_.back()], Slot{});
        made_.pop_back();
        slot.destroy(slot.object);
    }
    current_ = previous_;
}

Context& Context::Current() {
    if (current_) return *current_;
    WiringFault("process-wide state used with no live context");
    // A release build carries on with a context of its own for the rest of the run.
    return *new Context();
}

std::size_t Context::NextSlotIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace ws
