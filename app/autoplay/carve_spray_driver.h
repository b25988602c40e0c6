#pragma once
// The bot in a carving level's stencil spray step: while the paper is laid and the colours go on
// it waits; once the paper may be peeled it lays a finger on the paper's pulled corner (through
// the input, as a player does) and drags it towards the far corner until the paper peels by
// itself, then lets the step close. It reports "painted": the share of the outline's area that the
// board's paint covers, read back from the paint texture once the colours are on; and
// "sprayFrameCpuMs": the game thread's CPU time per frame while the step ran (median, 95th).
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_driver.h"
#include "app/autoplay/finger_path.h"
#include "app/autoplay/frame_cpu_times.h"

namespace ws {

class WoodCarveSprayStep;

class CarveSprayDriver : public AutoplayDriver {
public:
    // How far the finger drags the corner along the diagonal, and how fast (world units).
    static constexpr float kDragLength = 45;
    static constexpr float kDragSpeed = 40;
    // How far from the middle the peeling corner is when the paper is about half off.
    static constexpr float kHalfPeeled = 30;

    void OnLevelStarted(LevelHandler& handler) override;
    bool Busy() const override { return finger_.active(); }
    bool Drive(World& world, LevelHandler& handler) override;
    bool StepClosing() const override { return peeled_; }
    void Report(nlohmann::json& entry) const override;

    std::optional<double> painted() const { return painted_; }
    // Painted texels of `step`'s board paint over the texels the outline covers.
    static double PaintedShare(const WoodCarveSprayStep& step, double outlineTexels);

private:
    FingerPath finger_;
    double outlineTexels_ = 0;
    bool peeled_ = false;
    std::optional<double> painted_;
    FrameCpuTimes cpu_;
};

}  // namespace ws
