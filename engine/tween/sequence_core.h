#pragma once
// A timeline of tweens and callbacks placed at times; it plays them as one tween with its own
// loops and callbacks (no ease of its own: each child keeps its ease).
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace ws {

class SequenceCore : public TweenCore {
public:
    // Children are placed only before the sequence starts; later calls log and do nothing.
    bool Insert(double time, std::shared_ptr<TweenCore> tween);
    bool InsertCallback(double time, std::function<void()> callback);
    double Append(std::shared_ptr<TweenCore> tween);  // returns the slot start
    double end() const { return duration; }
    double lastStart = 0;  // where Join places the next child

    void Startup() override {}
    void Goto(double to, bool callbacks) override;
    void ApplyValue(int, float) override {}
    void Rewind() override;
    void MarkKilled() override;
    void KillChildrenOf(const void* id) override;

private:
    struct Slot {
        double start = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    bool CanEdit() const;
    void Place(Slot slot);
    // Children at `local` seconds into loop `loop`.
    void RenderLoop(int loop, double local);
    void RewindChildren();

    std::vector<Slot> slots_;  // sorted by start, stable
};

}  // namespace ws
