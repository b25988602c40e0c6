#include "engine/sequence/sequence_runner.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"

namespace ws {

struct SequenceHandle::Entry {
    SequenceRunner* runner = nullptr;
    const Component* owner = nullptr;
    LifeToken ownerLife;
    std::string ownerName;  // for the log, once the owner may be gone
    Sequence::Handle root;
    bool running = false;  // inside resume(): its frame can't be destroyed now
    bool stopRequested = false;
    bool finished = false;
};

bool SequenceHandle::IsRunning() const {
    auto e = entry_.lock();
    return e && !e->finished && !e->stopRequested;
}

SequenceRunner::SequenceRunner(World& world) : world_(world) {
    // Destruction happens after the tween and sequence passes; catching it at the end of the same
    // frame frees a dead owner's frames before anything else runs.
    endOfFrameHandler_ = world_.onEndOfFrame.Add([this] { Sweep(); });
}

SequenceRunner::~SequenceRunner() {
    world_.onEndOfFrame.Remove(endOfFrameHandler_);
    for (auto& e : entries_) Finish(*e);
}

bool SequenceRunner::OwnerCanRun(const Entry& e) const {
    // The token first: only a live owner may be dereferenced.
    return !e.ownerLife.expired() && e.owner->gameObject().activeInHierarchy() &&
           !e.owner->gameObject().destroyed();
}

bool SequenceRunner::Ready(const Sequence::Wait& w) const {
    const Time& t = world_.time();
    using Kind = Sequence::Wait::Kind;
    if (w.kind == Kind::None) return true;
    if (t.frameCount <= w.frame) return false;
    // A hair of slack: the clock adds float frame deltas into a double.
    constexpr double kSlack = 1e-6;
    switch (w.kind) {
        case Kind::Frame:
            return true;
        case Kind::GameTime:
            return t.time + kSlack >= w.until;
        case Kind::RealTime:
            return t.unscaledTime + kSlack >= w.until;
        case Kind::Until:
            return !w.predicate || w.predicate();
        case Kind::While:
            return !w.predicate || !w.predicate();
        default:
            return true;
    }
}

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("Sequence not started: its owner '" + owner.gameObject().name() + "' is inactive");
        h.destroy();
        return {};
    }
    auto e = std::make_shared<Entry>();
    e->runner = this;
    e->owner = &owner;
    e->ownerLife = owner.lifeToken();
    e->ownerName = owner.gameObject().name();
    e->root = h;
    h.promise().time = &world_.time();
    entries_.push_back(e);
    Resume(e);
    return SequenceHandle(e);
}

void SequenceRunner::Resume(const std::shared_ptr<Entry>& e) {
    e->running = true;
    // A child that ends hands control back to its parent here, in the same frame.
    do {
        Sequence::promise_type& leaf = e->root.promise().Leaf();
        leaf.wait = {};
        leaf.childFinished = false;
        Sequence::Handle::from_promise(leaf).resume();
    } while (!e->root.done() && e->root.promise().Leaf().childFinished && !e->stopRequested &&
             OwnerCanRun(*e));
    e->running = false;
    if (e->root.done()) {
        if (auto error = e->root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& ex) {
                Log::Error("Sequence on '" + e->ownerName + "' stopped by an error: " + ex.what());
            } catch (...) {
                Log::Error("Sequence on '" + e->ownerName + "' stopped by an unknown error");
            }
        }
        Finish(*e);
    } else if (e->stopRequested || !OwnerCanRun(*e)) {
        Finish(*e);
    }
}

void SequenceRunner::AfterUpdate() {
    // Sequences started during this pass are appended and wait for a later frame anyway.
    for (size_t i = 0; i < entries_.size(); ++i) {
        std::shared_ptr<Entry> e = entries_[i];
        if (e->finished) continue;
        if (!OwnerCanRun(*e)) {
            Finish(*e);
            continue;
        }
        if (Ready(e->root.promise().Leaf().wait)) Resume(e);
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->finished; });
}

void SequenceRunner::Finish(Entry& e) {
    if (e.finished) return;
    e.finished = true;
    // Destroying the root destroys the awaited children with it, innermost locals first.
    Sequence::Handle h = std::exchange(e.root, {});
    if (h) h.destroy();
}

void SequenceRunner::Cancel(Entry& e) {
    if (e.finished) return;
    if (e.running) {
        e.stopRequested = true;  // a sequence stopping itself: freed once it suspends
        return;
    }
    Finish(e);
}

void SequenceRunner::Stop(const SequenceHandle& handle) {
    if (auto e = handle.entry_.lock(); e && e->runner == this) Cancel(*e);
}

void SequenceRunner::StopAll(const Component& owner) {
    std::vector<std::shared_ptr<Entry>> all = entries_;  // a destructor may start another
    for (auto& e : all)
        if (e->owner == &owner && !e->ownerLife.expired()) Cancel(*e);
}

int SequenceRunner::runningCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](auto& e) { return !e->finished && !e->stopRequested; }));
}

void SequenceRunner::Sweep() {
    std::vector<std::shared_ptr<Entry>> all = entries_;
    for (auto& e : all)
        if (!e->finished && !OwnerCanRun(*e)) Cancel(*e);
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->finished; });
}

SequenceHandle StartSequence(Component& owner, Sequence sequence) {
    return owner.world().Get<SequenceRunner>().Start(owner, std::move(sequence));
}

void StopSequence(const SequenceHandle& handle) {
    if (auto e = handle.entry_.lock(); e && e->runner) e->runner->Stop(handle);
}

void StopAllSequences(Component& owner) {
    if (auto* r = owner.world().TryGet<SequenceRunner>()) r->StopAll(owner);
}

}  // namespace ws
