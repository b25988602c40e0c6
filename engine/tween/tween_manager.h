#pragma once
// Runs every live tween once a frame, after the timed sequences (see world.cpp's frame order).
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/world.h"

namespace ws {

class TweenManager : public Subsystem {
public:
    // After SequenceRunner, so a sequence that starts a tween sees it move in the same frame.
    static constexpr int kOrder = 200;

    explicit TweenManager(World& world) : world_(world) {}
    int order() const override { return kOrder; }
    void AfterUpdate() override;

    // Takes a new tween; it first moves in this frame's update if one is still to come.
    Tween Add(std::shared_ptr<TweenCore> tween);
    TweenSequence AddSequence();

    // Kills every tween whose target is `id` (children of sequences included); returns how many.
    int Kill(const void* id, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens not yet killed, sequences counting once.
    int activeCount() const;

private:
    World& world_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace ws
