#pragma once
// Runs the timed sequences of every component, once a frame after Update and before the tweens.
//
// A running sequence belongs to the component that started it:
// - it is cancelled (its frame destroyed, locals and all, without resuming) at the end of the
//   frame its owner component or object is destroyed, and right away by StopSequence or
//   StopAllSequences;
// - it stops the same way once its owner's object is no longer active in the hierarchy (seen on
//   its next resume or at the end of the frame); reactivating the object does not bring it back.
//   Disabling only the component leaves its sequences running.
// An exception escaping a sequence is logged and ends that sequence alone.
#include <memory>
#include <vector>

#include "engine/sequence/sequence.h"
#include "engine/world.h"

namespace ws {

class SequenceRunner;

// Weak: a handle to a finished or stopped sequence is harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;
    bool IsRunning() const;

private:
    friend class SequenceRunner;
    struct Entry;
    explicit SequenceHandle(std::weak_ptr<Entry> e) : entry_(std::move(e)) {}
    std::weak_ptr<Entry> entry_;
    friend void StopSequence(const SequenceHandle& handle);
};

class SequenceRunner : public Subsystem {
public:
    static constexpr int kOrder = 100;  // before TweenManager

    explicit SequenceRunner(World& world);
    ~SequenceRunner() override;
    int order() const override { return kOrder; }
    void AfterUpdate() override;

    // Runs `sequence` now up to its first wait. An owner on an inactive object can't run one:
    // that logs a warning and the sequence is dropped unstarted.
    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(const SequenceHandle& handle);
    void StopAll(const Component& owner);
    int runningCount() const;

private:
    friend class SequenceHandle;
    using Entry = SequenceHandle::Entry;

    bool OwnerCanRun(const Entry& e) const;
    bool Ready(const Sequence::Wait& w) const;
    void Resume(const std::shared_ptr<Entry>& e);
    void Finish(Entry& e);
    void Cancel(Entry& e);
    void Sweep();

    World& world_;
    std::vector<std::shared_ptr<Entry>> entries_;
    int endOfFrameHandler_ = 0;
};

SequenceHandle StartSequence(Component& owner, Sequence sequence);
void StopSequence(const SequenceHandle& handle);
void StopAllSequences(Component& owner);

}  // namespace ws
